#pragma once
// The settings of printed reports and the three small windows that keep
// them: the header text and its font (TForm77), the paper settings with the
// border-line switch (TForm81) and the company logo (TForm85). Everything is
// stored at once under "KELVADRA.Instel"; the report viewer reads it again
// before every print.

#include <QDialog>
#include <QFont>
#include <QPointer>
#include <functional>
#include <optional>
#include <string>

#include "common/LogoDialoog.h"

class QLineEdit;
class QPushButton;
class QLabel;

namespace ormitra {

// The header text of printed output and title of print jobs; empty until
// read: the product name then.
inline std::string KopUitvoerTekst;
inline bool AfdrukKaderLijnen = false;
inline bool GeenLogo = false;
inline bool PaginasNummeren = true;
// The font of header and footer, one setting for the whole program, with
// its colour as a stored colour value.
struct TKopLettertype {
  QFont Font;
  unsigned Kleur = 0;
};
TKopLettertype StandaardKopLettertype();
inline TKopLettertype KopLettertype = StandaardKopLettertype();

// The style code of a font (0 none, 1 bold, 2 italic, 3 underline, 4
// strike-out, 5 bold and italic; any other combination 0), and a code put on
// a font (other codes leave it as it was).
int StijlCode(const QFont& f);
void ZettenStijl(QFont& f, long long Code);

// "PrinterKopTekst": the header text and its font; without the subkey the
// product name (message Standaardtekst) in Courier New 10 black. A font
// size below 5 becomes 5.
void LezenKopTekst(int Standaardtekst = 6);
void OpslaanKopTekst();
// "Marges"/"Kaderlijnen" and "PaginasNummerenPrint"/"PaginasNummeren".
void OpslaanKaderlijnen();
void OpslaanPaginasNummeren();
// The logo settings (defaults 0/0/25/20).
common::TLogoInstellingen LezenLogoInstellingen();

// The header text window.
class TForm77 : public QDialog {
 public:
  explicit TForm77(QWidget* ouder = nullptr);
  void BitBtn4Click();  // font
  void BitBtn1Click();  // OK
  std::function<std::optional<QFont>(const QFont&)> FontDialoogHaak;
  TKopLettertype Lettertype;
  QLineEdit* Edit1 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QPushButton* BitBtn3 = nullptr;
  QPushButton* BitBtn4 = nullptr;
};

// The paper settings window.
class TForm81 : public QDialog {
 public:
  explicit TForm81(QWidget* ouder = nullptr);
  void Activeren();
  void BitBtn7Click();  // border lines
  void BitBtn2Click();  // OK
  // 1 portrait, 0 landscape, as read at activation.
  int GrafischOrientation = 1;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QPushButton* BitBtn3 = nullptr;
  QPushButton* BitBtn4 = nullptr;
  QPushButton* BitBtn6 = nullptr;
  QPushButton* BitBtn7 = nullptr;

 private:
  void KnopKaders();
};

// The company logo window.
common::TLogoDialoog* MakenForm85(QWidget* ouder = nullptr);

inline QPointer<TForm77> Form77;
inline QPointer<TForm81> Form81;
inline QPointer<common::TLogoDialoog> Form85;

// Open each window anew (an open one is closed first), shown non-modal.
TForm77* OpenenForm77(QWidget* ouder = nullptr);
TForm81* OpenenForm81(QWidget* ouder = nullptr);
common::TLogoDialoog* OpenenForm85(QWidget* ouder = nullptr);

}  // namespace ormitra
