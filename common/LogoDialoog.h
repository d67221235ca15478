#pragma once
// The company-logo dialog both programs keep their printed logo with: the
// picture file and its place and size in millimetres, stored in the
// program's settings when the dialog closes (there is no cancel). A field
// whose text was not changed stores the value it was filled with.

#include <QDialog>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace common {

struct TLogoInstellingen {
  double TopLogo = 0, LeftLogo = 0, WidthLogo = 25, HeightLogo = 20;
  QString LogoFileName;
  bool GeenLogo = false;
};

// The logo settings under Sleutel ("<program key>/BedrijfsLogo"): the
// defaults when the key is absent; a length missing in an existing key
// raises the settings' read error.
TLogoInstellingen LezenLogo(const std::string& Sleutel, const TLogoInstellingen& Standaard);
void OpslaanLogo(const std::string& Sleutel, const TLogoInstellingen& Logo);

// The texts of the dialog in the program's language.
struct TLogoTeksten {
  QString Titel, Kop, Boven, Links, Breedte, Hoogte, Afbeelding, Sluiten, SluitenHint, Help, HelpHint, Laden,
      Leeg, GeenBitmap, OpenTitel;
};

class TLogoDialoog : public QDialog {
 public:
  // Formatteren writes a length into its field, Lezen reads an edited one
  // (NaN: no number, the length stays as it was);
  // Opslaan stores the settings when the dialog closes.
  TLogoDialoog(QWidget* ouder, const TLogoTeksten& Teksten, const TLogoInstellingen& Start,
               std::function<QString(double)> Formatteren, std::function<double(const QString&)> Lezen,
               std::function<void(const TLogoInstellingen&)> Opslaan);

  void BitBtn1Click();  // Load BITMAP
  void BitBtn3Click();  // Empty BITMAP
  void Opslaan();       // what closing does

  // The picture-open dialog (title, filter): the chosen file or nothing.
  std::function<std::optional<QString>(const QString&, const QString&)> OpenDialoogHaak;
  std::function<void()> HelpHaak;
  // Typing in a length field: the text cleaned of characters that cannot
  // belong to a number (with a beep), or the text itself.
  std::function<QString(const QString&)> Opschonen;

  TLogoInstellingen Logo;
  QImage Plaatje;
  QLineEdit* MaskEdit1 = nullptr;
  QLineEdit* MaskEdit2 = nullptr;
  QLineEdit* MaskEdit3 = nullptr;
  QLineEdit* MaskEdit4 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Label7 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QPushButton* BitBtn3 = nullptr;
  QPushButton* BitBtn4 = nullptr;

 protected:
  void done(int r) override;

 private:
  void TonenPlaatje();
  std::function<double(const QString&)> lezen_;
  std::function<void(const TLogoInstellingen&)> opslaan_;
  QString gevuld_[4];
  bool opgeslagen_ = false;
};

}  // namespace common
