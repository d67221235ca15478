#include "ormitra/plots/PrintKeuze.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ormitra/plots/AfbeeldingAfdrukken.h"
#include "ormitra/plots/PlotAfdrukken.h"
#include "ormitra/plots/XYPlot.h"
#include "ormitra/vensters/Venstertekst.h"
#include "platform/Koppeling.h"
#include "platform/qt/Dialogen.h"

namespace ormitra::plots {

bool PrintDialoog(QPrinter& printer) {
  if (const std::optional<bool> antwoord = platform::Haak<platform::qt::TDialogen>().PrintDialoog(printer))
    return *antwoord;
  QPrintDialog d(&printer);
  return d.exec() == QDialog::Accepted;
}

TPrintKeuzeOnderdelen MakenPrintKeuze(QWidget* Venster, const QString& Titel, int AantalFasen) {
  Venster->setAttribute(Qt::WA_DeleteOnClose);
  Venster->setWindowTitle(Tekst(1228));
  auto* l = new QVBoxLayout(Venster);
  TPrintKeuzeOnderdelen k;
  k.LabelEffect1 = new QLabel(Titel, Venster);
  k.LabelEffect1->setObjectName(QStringLiteral("LabelEffect1"));
  QFont f = k.LabelEffect1->font();
  f.setBold(true);
  k.LabelEffect1->setFont(f);
  k.LabelEffect1->setStyleSheet(QStringLiteral("color: grey"));
  k.Label1 = new QLabel(Tekst(1229), Venster);
  k.Label1->setObjectName(QStringLiteral("Label1"));
  k.RadioButton1 = new QRadioButton(Tekst(1230), Venster);
  k.RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  k.RadioButton2 = new QRadioButton(Tekst(1231), Venster);
  k.RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  k.RadioButton2->setEnabled(AantalFasen > 1);
  k.RadioButton1->setChecked(true);
  k.BitBtn1 = new QPushButton(Tekst(1225), Venster);
  k.BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  k.BitBtn1->setDefault(true);
  k.BitBtn2 = new QPushButton(Tekst(3), Venster);
  k.BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  for (QWidget* w : {static_cast<QWidget*>(k.LabelEffect1), static_cast<QWidget*>(k.Label1),
                     static_cast<QWidget*>(k.RadioButton1), static_cast<QWidget*>(k.RadioButton2)})
    l->addWidget(w);
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch();
  knoppen->addWidget(k.BitBtn1);
  knoppen->addWidget(k.BitBtn2);
  l->addLayout(knoppen);
  Venster->setAccessibleName(Venster->windowTitle());
  return k;
}

TVelstoSturingPrintPlot1::TVelstoSturingPrintPlot1(QWidget* ouder, TPrintBron Bron)
    : QWidget(ouder, Qt::Dialog), bron_(std::move(Bron)) {
  setObjectName(QStringLiteral("VelstoSturingPrintPlot1"));
  const TPrintKeuzeOnderdelen k = MakenPrintKeuze(this, bron_.Titel, bron_.AantalFasen);
  LabelEffect1 = k.LabelEffect1;
  Label1 = k.Label1;
  RadioButton1 = k.RadioButton1;
  RadioButton2 = k.RadioButton2;
  BitBtn1 = k.BitBtn1;
  BitBtn2 = k.BitBtn2;
  QObject::connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  QObject::connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

TVelstoSturingPrintPlot1::~TVelstoSturingPrintPlot1() { VlagWissen(); }

void TVelstoSturingPrintPlot1::VlagWissen() {
  if (gewist_) return;
  gewist_ = true;
  if (bron_.VlagWissen) bron_.VlagWissen();
}

void TVelstoSturingPrintPlot1::BitBtn1Click() {
  // Whatever happens while printing, the choice closes and the flag goes.
  try {
    QPrinter printer(QPrinter::HighResolution);
    // The product name names the job; the user's header text stays his.
    printer.setDocName(Tekst(6));
    if (PrintDialoog(printer)) {
      struct Notitie {
        bool aan;
        explicit Notitie(bool Aan) : aan(Aan) {
          if (aan) TonenPrintInformatie(Tekst(461));
        }
        ~Notitie() {
          if (aan) SluitenPrintInformatie();
        }
      } notitie(bron_.PrintInformatie);
      TPlotAfdruk afdruk(printer);
      auto pagina = [&] {
        if (bron_.Tekening)
          afdruk.PrintTekening(bron_.Tekening(), 0.85, bron_.MemoRegels, bron_.Memo());
        else if (const TXYPlot* p = bron_.Plot())
          afdruk.PrintPlot(*p, 0.85, bron_.MemoRegels, bron_.Memo());
      };
      if (RadioButton2->isChecked()) {
        for (int i = 1; i <= bron_.AantalFasen; ++i) {
          bron_.ToonFase(i);
          pagina();
        }
        bron_.ToonFase(1);
      } else {
        pagina();
      }
      afdruk.Afsluiten();
    }
  } catch (const std::exception& e) {
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    platform::Haak().TonenMelding(e.what(), platform::MeldingSoort::Fout, platform::Knop::OK);
  }
  VlagWissen();
  close();
}

void TVelstoSturingPrintPlot1::BitBtn2Click() {
  VlagWissen();
  close();
}

}  // namespace ormitra::plots
