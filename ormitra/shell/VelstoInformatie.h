#pragma once
// The read-only windows about the program: the capabilities (its limits and
// the machine's memory), the list of changes per version in the user's
// language, the external-programs choice and the built-in browser.

#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

class QPlainTextEdit;
class QTextBrowser;

namespace ormitra {

// The memo lines of the capabilities window.
std::vector<std::string> CapaciteitRegels();
// The list of changes in the language of TaalNummer.
std::vector<std::string> WijzigingRegels();

// The about window's screen-size record: when the stored size differs from
// Breedte x Hoogte the kept window positions are erased (they may lie off
// the new screen); the new size is stored. True when positions were erased.
bool ControlerenSchermformaat(int Breedte, int Hoogte);

// Opens (or renews) the windows; each gives its window.
QWidget* OpenenAbout();
QWidget* OpenenCapaciteiten();
QWidget* OpenenWijzigingen();
QWidget* OpenenExterneProgrammas();
QWidget* OpenenWebBrowser(const QString& Adres);

inline QPointer<QWidget> VelstoAbout1;
inline QPointer<QWidget> Form68;
inline QPointer<QWidget> VelstoWijzigen;
inline QPointer<QWidget> Form96;
inline QPointer<QWidget> BrenikWebBrowser;

}  // namespace ormitra
