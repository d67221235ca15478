#include "common/LogoDialoog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <cmath>

#include "common/RichPrint.h"
#include "platform/Register.h"

namespace common {

TLogoInstellingen LezenLogo(const std::string& Sleutel, const TLogoInstellingen& Standaard) {
  TLogoInstellingen l = Standaard;
  platform::Register& r = platform::Instellingen();
  if (!r.SleutelBestaat(Sleutel)) return l;
  const auto lengte = [&](const char* naam) { return LezenVerplichtReeel(Sleutel, naam); };
  l.TopLogo = lengte("TopLogo");
  l.LeftLogo = lengte("LeftLogo");
  l.WidthLogo = lengte("WidthLogo");
  l.HeightLogo = lengte("HeightLogo");
  l.LogoFileName = QString::fromStdString(r.LezenTekst(Sleutel, "LogoFileName", ""));
  l.GeenLogo = r.LezenLogisch(Sleutel, "GeenLogo", false);
  return l;
}

void OpslaanLogo(const std::string& Sleutel, const TLogoInstellingen& l) {
  platform::Register& r = platform::Instellingen();
  r.SchrijvenReeel(Sleutel, "TopLogo", l.TopLogo);
  r.SchrijvenReeel(Sleutel, "LeftLogo", l.LeftLogo);
  r.SchrijvenReeel(Sleutel, "WidthLogo", l.WidthLogo);
  r.SchrijvenReeel(Sleutel, "HeightLogo", l.HeightLogo);
  r.SchrijvenTekst(Sleutel, "LogoFileName", l.LogoFileName.toStdString());
  r.SchrijvenLogisch(Sleutel, "GeenLogo", l.GeenLogo);
}

TLogoDialoog::TLogoDialoog(QWidget* ouder, const TLogoTeksten& t, const TLogoInstellingen& Start,
                           std::function<QString(double)> Formatteren, std::function<double(const QString&)> Lezen,
                           std::function<void(const TLogoInstellingen&)> Opslaan)
    : QDialog(ouder), Logo(Start), lezen_(std::move(Lezen)), opslaan_(std::move(Opslaan)) {
  setWindowTitle(t.Titel);
  setToolTip(t.Titel);
  auto* rooster = new QGridLayout(this);
  auto* kop = new QLabel(t.Kop, this);
  kop->setObjectName("Label5");
  rooster->addWidget(kop, 0, 0, 1, 2);
  const QString labels[4] = {t.Boven, t.Links, t.Breedte, t.Hoogte};
  const double waarden[4] = {Logo.TopLogo, Logo.LeftLogo, Logo.WidthLogo, Logo.HeightLogo};
  QLineEdit** velden[4] = {&MaskEdit1, &MaskEdit2, &MaskEdit3, &MaskEdit4};
  for (int i = 0; i < 4; ++i) {
    auto* l = new QLabel(labels[i], this);
    l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    auto* e = new QLineEdit(Formatteren(waarden[i]), this);
    e->setObjectName(QStringLiteral("MaskEdit%1").arg(i + 1));
    e->setAccessibleName(labels[i].simplified());
    l->setBuddy(e);
    gevuld_[i] = e->text();
    rooster->addWidget(l, i + 1, 0);
    rooster->addWidget(e, i + 1, 1);
    *velden[i] = e;
    connect(e, &QLineEdit::textEdited, this, [this, e](const QString& tekst) {
      if (!Opschonen) return;
      const QString schoon = Opschonen(tekst);
      if (schoon != tekst) e->setText(schoon);
    });
  }
  auto* l6 = new QLabel(t.Afbeelding, this);
  l6->setObjectName("Label6");
  rooster->addWidget(l6, 5, 0, 1, 2);
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setAccessibleName(t.Afbeelding);
  Image1->setFixedSize(200, 138);
  Image1->setFrameShape(QFrame::Box);
  Image1->setScaledContents(true);
  rooster->addWidget(Image1, 6, 0, 1, 2, Qt::AlignHCenter);
  Label7 = new QLabel(t.GeenBitmap, Image1);
  Label7->setObjectName("Label7");
  Label7->setGeometry(0, 0, 200, 138);
  Label7->setAlignment(Qt::AlignCenter);
  const auto knop = [&](const char* naam, const QString& tekst, const QString& hint, int rij, int kolom) {
    auto* k = new QPushButton(tekst, this);
    k->setObjectName(naam);
    k->setToolTip(hint);
    rooster->addWidget(k, rij, kolom);
    return k;
  };
  BitBtn1 = knop("BitBtn1", t.Laden, QString(), 7, 0);
  BitBtn3 = knop("BitBtn3", t.Leeg, QString(), 7, 1);
  BitBtn2 = knop("BitBtn2", t.Sluiten, t.SluitenHint, 8, 0);
  BitBtn4 = knop("BitBtn4", t.Help, t.HelpHint, 8, 1);
  connect(BitBtn1, &QPushButton::clicked, this, [this, titel = t.OpenTitel] {
    const std::optional<QString> naam =
        OpenDialoogHaak ? OpenDialoogHaak(titel, QStringLiteral("BITMAP (*.bmp *.BMP *.png *.jpg)"))
                        : std::optional<QString>(
                              QFileDialog::getOpenFileName(this, titel, {}, "BITMAP (*.bmp *.BMP *.png *.jpg)"));
    if (!naam || naam->isEmpty()) return;
    if (QFileInfo::exists(*naam)) Plaatje.load(*naam);
    Logo.LogoFileName = *naam;
    TonenPlaatje();
    Logo.GeenLogo = Logo.LogoFileName.isEmpty() && Plaatje.isNull();
  });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { accept(); });
  connect(BitBtn4, &QPushButton::clicked, this, [this] {
    if (HelpHaak) HelpHaak();
  });
  if (!Logo.LogoFileName.isEmpty() && QFileInfo::exists(Logo.LogoFileName)) Plaatje.load(Logo.LogoFileName);
  TonenPlaatje();
}

void TLogoDialoog::BitBtn1Click() { BitBtn1->click(); }

void TLogoDialoog::BitBtn3Click() {
  Plaatje = QImage();
  Logo.LogoFileName.clear();
  Logo.GeenLogo = true;
  TonenPlaatje();
}

void TLogoDialoog::TonenPlaatje() {
  Image1->setPixmap(Plaatje.isNull() ? QPixmap() : QPixmap::fromImage(Plaatje));
  Label7->setVisible(Logo.LogoFileName.isEmpty() && Plaatje.isNull());
}

void TLogoDialoog::Opslaan() {
  if (opgeslagen_) return;
  opgeslagen_ = true;
  double* waarden[4] = {&Logo.TopLogo, &Logo.LeftLogo, &Logo.WidthLogo, &Logo.HeightLogo};
  const QLineEdit* velden[4] = {MaskEdit1, MaskEdit2, MaskEdit3, MaskEdit4};
  for (int i = 0; i < 4; ++i)
    if (velden[i]->text() != gevuld_[i]) {
      // A text that reads as no number (NaN) keeps the length it had.
      const double x = lezen_(velden[i]->text());
      if (!std::isnan(x)) *waarden[i] = x;
    }
  if (opslaan_) opslaan_(Logo);
}

void TLogoDialoog::done(int r) {
  Opslaan();
  QDialog::done(r);
}

}  // namespace common
