#pragma once
// Driving a modal dialog from a test: the action runs inside the dialog's own event loop, on
// the dialog as soon as it is the active modal widget. A dialog still open after the action
// and a grace period is rejected, so a failing test ends instead of waiting for a key.

#include <QWidget>
#include <functional>

void whenModal(std::function<void(QWidget*)> action);
