#pragma once
// Qt's own texts (file dialogs, colour and print dialogs, the context menus
// of fields, standard buttons) in the program's language. The programs'
// windows take their texts from their string tables; what Qt draws itself
// comes from Qt's translation files (installed with Qt's translations
// package), which must be loaded to follow a Dutch choice.

namespace platform::qt {

// Dutch: Qt's Dutch translation is loaded in place of any loaded before;
// otherwise Qt speaks its own English. False when the Dutch translation
// could not be found (Qt then stays English).
bool LadenQtVertaling(bool Nederlands);

}  // namespace platform::qt
