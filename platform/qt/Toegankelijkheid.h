#pragma once
// Names for the desktop's accessibility interface, which screen readers and
// desktop test tools use to find a control. Qt names a button by its
// caption and a field by the label whose buddy it is; an icon-only button,
// and a field without a label, would stay nameless. Their tooltip names
// them: the filter below gives it to them whenever a tooltip is set or
// changes (a language switch), in every window, also those built later.

#include <QStringList>

class QWidget;

namespace platform::qt {

// Installs the filter on the application (once; later calls do nothing).
void InstallerenToegankelijkeNamen();

// The interactive controls of the window (shown or not) and the menu items
// that the accessibility interface would present without a name, each as
// "object name (class)". Empty when every control has one. For the tests of
// every window.
QStringList NamelozeBedieningen(QWidget* venster);

}  // namespace platform::qt
