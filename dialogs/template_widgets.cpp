/*
 * Turns a layout table into child widgets: the dialog's font is set first, its units then size the
 * dialog and place each widget as it is made. The dialog owns the widgets as their parent, so the
 * returned list only borrows them and must not outlive it.
 */
#include "dialogs/template_widgets.h"

#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/dialog_units.h"

namespace {

// A new control kind needs its own case here, because buildDialog uses the returned widget at
// once.
QWidget* makeControl(QDialog& dialog, const DialogControl& control)
{
    const QString text = templateText(control.text);
    switch (control.kind) {
    case ControlKind::Static: {
        auto* label = new QLabel(text, &dialog);
        // By default QLabel detects markup and would render it.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::Edit:
        return new QLineEdit(text, &dialog);
    case ControlKind::Icon:
        return new QLabel(&dialog);
    case ControlKind::DefaultButton: {
        auto* button = new QPushButton(text, &dialog);
        button->setDefault(true);
        QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
        return button;
    }
    }
    return nullptr;
}

}  // namespace

std::vector<BuiltControl> buildDialog(QDialog& dialog, const DialogTemplate& layout)
{
    dialog.setWindowTitle(templateText(layout.caption));
    dialog.setFont(dialogFont());
    // Measured after setFont, since the units depend on the font in use.
    const DialogBaseUnits units = dialogBaseUnits(dialog.font());
    dialog.setFixedSize(dialogUnitsToPixelsX(units, layout.width), dialogUnitsToPixelsY(units, layout.height));

    std::vector<BuiltControl> controls;
    for (const DialogControl& control : layout.controls) {
        QWidget* widget = makeControl(dialog, control);
        const QRect place = dialogRectToPixels(units, control.x, control.y, control.width, control.height);
        widget->setGeometry(place);
        if (control.kind == ControlKind::Icon) {
            // The shorter side keeps the icon square: a 32 x 30 place gives 30.
            const int side = qMin(place.width(), place.height());
            static_cast<QLabel*>(widget)->setPixmap(QApplication::windowIcon().pixmap(side, side));
        }
        controls.push_back({control.id, widget});
    }
    return controls;
}

QWidget* controlById(const std::vector<BuiltControl>& controls, int id)
{
    // With duplicate ids the first in template order wins.
    for (const BuiltControl& control : controls)
        if (control.id == id)
            return control.widget;
    return nullptr;
}

QWidget* mainWindowOwner()
{
    // Subclasses of QMainWindow match too; a hidden one is passed over.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->inherits("QMainWindow") && window->isVisible())
            return window;
    return QApplication::activeWindow();
}
