/*
 * Fills the dialog from its layout table while it is constructed.
 */
#include "dialogs/about_dialog.h"

#include "dialogs/template_widgets.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent ? parent : mainWindowOwner())
{
    buildDialog(*this, aboutBoxTemplate());
}
