#include "ormitra/output/Afdrukinstellingen.h"

#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "common/PapierInstellingen.h"
#include "common/RichPrint.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/vensters/Hulp.h"
#include "platform/Register.h"

namespace ormitra {

namespace {

QString T(int n) { return QString::fromStdString(ResourceLocalizer::GetString(n)); }

std::string Sub(const char* naam) { return KelvadraSubsleutel(naam); }

QPushButton* Knop(QWidget* ouder, QGridLayout* rooster, const char* naam, const QString& tekst,
                  const QString& hint, int rij, int kolom) {
  auto* k = new QPushButton(tekst, ouder);
  k->setObjectName(naam);
  k->setToolTip(hint);
  rooster->addWidget(k, rij, kolom);
  return k;
}

}  // namespace

TKopLettertype StandaardKopLettertype() {
  TKopLettertype k;
  k.Font = QFont(QStringLiteral("Courier New"));
  k.Font.setPointSize(10);
  return k;
}

int StijlCode(const QFont& f) {
  const bool b = f.bold(), i = f.italic(), u = f.underline(), s = f.strikeOut();
  if (!b && !i && !u && !s) return 0;
  if (b && i && !u && !s) return 5;
  if (b && !i && !u && !s) return 1;
  if (!b && i && !u && !s) return 2;
  if (!b && !i && u && !s) return 3;
  if (!b && !i && !u && s) return 4;
  return 0;
}

void ZettenStijl(QFont& f, long long Code) {
  if (Code < 0 || Code > 5) return;
  f.setBold(Code == 1 || Code == 5);
  f.setItalic(Code == 2 || Code == 5);
  f.setUnderline(Code == 3);
  f.setStrikeOut(Code == 4);
}

void LezenKopTekst(int Standaardtekst) {
  platform::Register& r = platform::Instellingen();
  const std::string sleutel = Sub("PrinterKopTekst");
  KopLettertype = StandaardKopLettertype();
  if (!r.SleutelBestaat(sleutel)) {
    KopUitvoerTekst = ResourceLocalizer::GetString(Standaardtekst);
    return;
  }
  KopUitvoerTekst = r.LezenTekst(sleutel, "KopUitvoer", "");
  const std::string naam = r.LezenTekst(sleutel, "NameFont", "");
  KopLettertype.Font.setFamily(QString::fromStdString(naam.empty() ? "Courier New" : naam));
  ZettenStijl(KopLettertype.Font, r.LezenGeheel(sleutel, "Style", 0));
  KopLettertype.Font.setPointSize(static_cast<int>(std::max<long long>(5, r.LezenGeheel(sleutel, "SizeFont", 10))));
  KopLettertype.Kleur = static_cast<unsigned>(r.LezenGeheel(sleutel, "NColor", 0));
}

void OpslaanKopTekst() {
  platform::Register& r = platform::Instellingen();
  const std::string sleutel = Sub("PrinterKopTekst");
  r.SchrijvenTekst(sleutel, "KopUitvoer", KopUitvoerTekst);
  r.SchrijvenTekst(sleutel, "NameFont", KopLettertype.Font.family().toStdString());
  r.SchrijvenGeheel(sleutel, "SizeFont", KopLettertype.Font.pointSize());
  r.SchrijvenGeheel(sleutel, "NColor", KopLettertype.Kleur);
  r.SchrijvenGeheel(sleutel, "Style", StijlCode(KopLettertype.Font));
}

void OpslaanKaderlijnen() { platform::Instellingen().SchrijvenLogisch(Sub("Marges"), "Kaderlijnen", AfdrukKaderLijnen); }

void OpslaanPaginasNummeren() {
  platform::Instellingen().SchrijvenLogisch(Sub("PaginasNummerenPrint"), "PaginasNummeren", PaginasNummeren);
}

common::TLogoInstellingen LezenLogoInstellingen() {
  return common::LezenLogo(Sub("BedrijfsLogo"), common::TLogoInstellingen{0, 0, 25, 20, {}, false});
}

TForm77::TForm77(QWidget* ouder) : QDialog(ouder) {
  setObjectName("Form77");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setWindowTitle(T(362));
  setToolTip(T(362));
  auto* rooster = new QGridLayout(this);
  auto* l1 = new QLabel(T(363), this);
  l1->setObjectName("Label1");
  rooster->addWidget(l1, 0, 0, 1, 4);
  LezenKopTekst();
  Lettertype = KopLettertype;
  Edit1 = new QLineEdit(QString::fromStdString(KopUitvoerTekst), this);
  Edit1->setObjectName("Edit1");
  Edit1->setMinimumWidth(420);
  Edit1->setFont(Lettertype.Font);
  l1->setBuddy(Edit1);
  rooster->addWidget(Edit1, 1, 0, 1, 4);
  BitBtn4 = Knop(this, rooster, "BitBtn4", T(364), {}, 2, 0);
  BitBtn1 = Knop(this, rooster, "BitBtn1", T(2407), {}, 2, 1);
  BitBtn2 = Knop(this, rooster, "BitBtn2", T(3), {}, 2, 2);
  BitBtn3 = Knop(this, rooster, "BitBtn3", T(4), {}, 2, 3);
  connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { reject(); });
  connect(BitBtn3, &QPushButton::clicked, this, [] { TonenHelp(175); });
  Form77 = this;
}

void TForm77::BitBtn4Click() {
  std::optional<QFont> f;
  if (FontDialoogHaak) {
    f = FontDialoogHaak(Lettertype.Font);
  } else {
    bool ok = false;
    const QFont gekozen = QFontDialog::getFont(&ok, Lettertype.Font, this, T(364));
    if (ok) f = gekozen;
  }
  if (!f) return;
  Lettertype.Font = *f;
  Edit1->setFont(*f);
}

void TForm77::BitBtn1Click() {
  KopUitvoerTekst = Edit1->text().toStdString();
  KopLettertype = Lettertype;
  OpslaanKopTekst();
  accept();
}

TForm81::TForm81(QWidget* ouder) : QDialog(ouder) {
  setObjectName("Form81");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(T(365));
  setToolTip(T(365));
  auto* rooster = new QGridLayout(this);
  auto* l3 = new QLabel(T(369), this);
  l3->setObjectName("Label3");
  rooster->addWidget(l3, 0, 0, 1, 3);
  BitBtn3 = Knop(this, rooster, "BitBtn3", T(370), {}, 1, 0);
  BitBtn6 = Knop(this, rooster, "BitBtn6", T(371), {}, 1, 1);
  BitBtn7 = Knop(this, rooster, "BitBtn7", T(372), {}, 1, 2);
  BitBtn2 = Knop(this, rooster, "BitBtn2", T(2407), {}, 2, 0);
  BitBtn1 = Knop(this, rooster, "BitBtn1", T(3), T(2577), 2, 1);
  BitBtn4 = Knop(this, rooster, "BitBtn4", T(4), T(83), 2, 2);
  connect(BitBtn3, &QPushButton::clicked, this, [this] { OpenenForm77(this); });
  connect(BitBtn6, &QPushButton::clicked, this, [this] { OpenenForm85(this); });
  connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { reject(); });
  connect(BitBtn4, &QPushButton::clicked, this, [] { TonenHelp(1377); });
  connect(this, &QDialog::finished, this, [] {
    if (Form77) Form77->close();
    if (Form85) Form85->close();
  });
  Activeren();
  Form81 = this;
}

void TForm81::KnopKaders() {
  BitBtn7->setIcon(common::KaderIcoon(AfdrukKaderLijnen));
  BitBtn7->setToolTip(T(AfdrukKaderLijnen ? 374 : 375));
}

void TForm81::Activeren() {
  platform::Register& r = platform::Instellingen();
  const std::string marges = Sub("Marges");
  AfdrukKaderLijnen = r.SleutelBestaat(marges) ? r.LezenLogisch(marges, "Kaderlijnen", true) : true;
  KnopKaders();
  const std::string graf = Sub("GrafischeRichting");
  GrafischOrientation =
      r.SleutelBestaat(graf) && r.LezenGeheel(graf, "CodeDirectionGrafics", 1) != 1 ? 0 : 1;
}

void TForm81::BitBtn7Click() {
  AfdrukKaderLijnen = !AfdrukKaderLijnen;
  KnopKaders();
  OpslaanKaderlijnen();
}

void TForm81::BitBtn2Click() {
  // The graphics direction as it was read: OK does not turn it to portrait.
  platform::Instellingen().SchrijvenGeheel(Sub("GrafischeRichting"), "CodeDirectionGrafics", GrafischOrientation);
  accept();
}

common::TLogoDialoog* MakenForm85(QWidget* ouder) {
  const common::TLogoTeksten t{T(349), T(350), T(351), T(352), T(353), T(354), T(355), T(312),
                               T(311), T(4), T(83), T(356), T(357), T(358), T(348)};
  common::TLogoInstellingen start = LezenLogoInstellingen();
  GeenLogo = start.GeenLogo;
  auto* d = new common::TLogoDialoog(
      ouder, t, start, [](double x) { return QString::fromStdString(FormaterenGetal(x, 9, 9, 3)); },
      [](const QString& s) { return TekstNaarGetal(s.toStdString()); },
      [](const common::TLogoInstellingen& l) {
        GeenLogo = l.GeenLogo;
        common::OpslaanLogo(Sub("Bedrijfslogo"), l);
      });
  d->setObjectName("Form85");
  d->setAttribute(Qt::WA_DeleteOnClose);
  d->HelpHaak = [] { TonenHelp(1645); };
  d->Opschonen = [](const QString& tekst) {
    std::string schoon;
    return VerwijderenOngeldigeTekens(tekst.toStdString(), schoon) ? QString::fromStdString(schoon) : tekst;
  };
  Form85 = d;
  return d;
}

namespace {

// A settings window opened anew: an open one closes first.
template <class F, class Maken>
F* Heropenen(QPointer<F>& open, Maken maken) {
  if (open) open->close();
  F* f = maken();
  f->setWindowFlag(Qt::Window);
  f->show();
  return f;
}

}  // namespace

TForm77* OpenenForm77(QWidget* ouder) {
  return Heropenen(Form77, [ouder] { return new TForm77(ouder); });
}

TForm81* OpenenForm81(QWidget* ouder) {
  return Heropenen(Form81, [ouder] { return new TForm81(ouder); });
}

common::TLogoDialoog* OpenenForm85(QWidget* ouder) {
  return Heropenen(Form85, [ouder] { return MakenForm85(ouder); });
}

}  // namespace ormitra
