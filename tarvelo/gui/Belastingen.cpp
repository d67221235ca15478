#include "tarvelo/gui/Belastingen.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "tarvelo/core/QarnReken.h"
#include "tarvelo/core/ResourceLocalizer.h"
#include "tarvelo/gui/InvoerHulp.h"
#include "tarvelo/gui/Palenplan2D.h"
#include "tarvelo/gui/TarveloVensters.h"

namespace tarvelo {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
// How the grids show a load or the reference point's coordinate, and a
// combination's factor, filled or once typed.
QString BelastingTekst(double v) { return Getal(v, 3, 10); }
QString FactorTekst(double f) { return Getal(f, 3, 7); }

// Notes the check state of the cell a mouse button is pressed on.
class DrukFilter : public QObject {
 public:
  DrukFilter(QTableWidget* grid, int& staat) : QObject(grid), grid_(grid), staat_(staat) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress) {
      const QTableWidgetItem* it = grid_->itemAt(static_cast<QMouseEvent*>(e)->position().toPoint());
      staat_ = it ? it->checkState() : -1;
    }
    return false;
  }

 private:
  QTableWidget* grid_;
  int& staat_;
};

// Grid column c of the load grid and the stored component it shows.
constexpr int Component[8] = {0, 0, 2, 3, 1, 5, 6, 4};
}  // namespace

std::vector<int> OpschonenCombinaties() {
  std::vector<int> geraakt;
  const int m = std::min<int>(AantalCombinaties, static_cast<int>(CombinatieGevallen.size()));
  for (int i = 0; i < m; ++i) {
    auto& gevallen = CombinatieGevallen[i];
    std::vector<double>* factoren = i < static_cast<int>(CombinatieFactoren.size()) ? &CombinatieFactoren[i] : nullptr;
    bool weg = false;
    for (std::size_t j = gevallen.size(); j-- > 0;)
      if (gevallen[j] < 1 || gevallen[j] > AantalBelastingGevallen) {
        gevallen.erase(gevallen.begin() + static_cast<long>(j));
        if (factoren && j < factoren->size()) factoren->erase(factoren->begin() + static_cast<long>(j));
        weg = true;
      }
    if (weg) {
      if (i < static_cast<int>(CombinatieAantal.size())) CombinatieAantal[i] = static_cast<int>(gevallen.size());
      geraakt.push_back(i + 1);
    }
  }
  return geraakt;
}

// ---- TForm7 ---------------------------------------------------------------------

TForm7::TForm7(QWidget* ouder) : TTarveloVenster(ouder, "Form7") {
  auto* lay = new QVBoxLayout(this);
  Label2 = MaakLabel(this, "Label2");
  lay->addWidget(Label2);
  auto* rij = new QHBoxLayout;
  Label1 = MaakLabel(this, "Label1");
  MaakTelVeld(this, rij, Label1, Edit1, UpDownNeer, UpDownOp);
  rij->addStretch();
  lay->addLayout(rij);
  StringGrid1 = MaakGrid(this, "StringGrid1", QString());
  lay->addWidget(StringGrid1, 1);
  auto* ref = new QHBoxLayout;
  Label3 = MaakLabel(this, "Label3");
  StringGrid2 = MaakGrid(this, "StringGrid2", QString());
  StringGrid2->setMaximumHeight(100);
  ref->addWidget(Label3);
  ref->addWidget(StringGrid2, 1);
  lay->addLayout(ref);
  auto* knoppen = new QHBoxLayout;
  BitBtn4 = MaakKnop(this, "BitBtn4");
  BitBtn5 = MaakKnop(this, "BitBtn5");
  Label4 = MaakLabel(this, "Label4");
  BitBtn1 = MaakKnop(this, "BitBtn1");
  BitBtn1->setText(QStringLiteral("OK"));
  BitBtn2 = MaakKnop(this, "BitBtn2");
  BitBtn3 = MaakKnop(this, "BitBtn3");
  for (QWidget* w : {static_cast<QWidget*>(BitBtn4), static_cast<QWidget*>(BitBtn5), static_cast<QWidget*>(Label4)})
    knoppen->addWidget(w);
  knoppen->addStretch();
  for (QWidget* w : {BitBtn1, BitBtn2, BitBtn3}) knoppen->addWidget(w);
  lay->addLayout(knoppen);
  connect(Edit1, &QLineEdit::textEdited, this, [this] { Bewaakt([this] { Edit1Change(); }); });
  connect(UpDownOp, &QToolButton::clicked, this, [this] { Bewaakt([this] { Omhoog(); }); });
  connect(UpDownNeer, &QToolButton::clicked, this, [this] { Bewaakt([this] { Omlaag(); }); });
  connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this](int r) {
    if (!vullen_) Bewaakt([&] { CelGekozen(r); });
  });
  GetalCellen(StringGrid1, [](int, int kolom) -> std::optional<GetalCel> {
    if (kolom < 2) return std::nullopt;
    return GetalCel{Grootheid::Belasting, false, BelastingTekst};
  });
  GetalCellen(StringGrid2,
              [](int, int) -> std::optional<GetalCel> { return GetalCel{Grootheid::Coordinaat, false, BelastingTekst}; });
  TerugzetbaarDelen(&TypeProbleem::AantalBelastingGevallen, &TypeProbleem::Belastingen,
                    &TypeProbleem::BelastingOmschrijving, &TypeProbleem::ReferentiePunt);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { Bewaakt([this] { BitBtn1Click(); }); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
  HelpContext = 1060;
  HulpKnop(BitBtn3);
  connect(BitBtn4, &QPushButton::clicked, this, [] {
    if (QarnBelastingCombinaties) QarnBelastingCombinaties->Tonen();
  });
  connect(BitBtn5, &QPushButton::clicked, this, [] {
    Bewaakt([] {
      PlotModus.PlotGeometrie = true;
      PlotModus.PlotBelastingen = true;
      if (DrieD.Tonen) DrieD.Tonen();
    });
  });
  resize(860, 460);
  Teksten();
}

void TForm7::Teksten() {
  setWindowTitle(Q(Tekst(78)));
  setAccessibleName(windowTitle());
  Bijschriften({{Label1, 81}, {Label2, 79}, {Label3, 80}, {Label4, 149}, {BitBtn4, 154}, {BitBtn5, 231}, {BitBtn2, 4}, {BitBtn3, 5}});
  StringGrid1->setAccessibleName(Q(Tekst(79)));
  StringGrid2->setAccessibleName(Q(Tekst(80)));
  UpDownOp->setAccessibleName(Q(Tekst(81)) + QStringLiteral(" +1"));
  UpDownNeer->setAccessibleName(Q(Tekst(81)) + QStringLiteral(" -1"));
}

// Coming back from the combinations, the plan or the 3-D view keeps what
// the grids show typed.
void TForm7::FormActivate() { Teksten(); }

void TForm7::FormShow() {
  if (AantalBelastingGevallen == 0) AantalBelastingGevallen = 1;
  Edit1->setText(QString::number(AantalBelastingGevallen));
  BouwenGrid();
  Teksten();
  GridMaat(StringGrid2, 3, 3);
  const char* assen[] = {"X-", "Y-", "Z-"};
  const double ref[] = {ReferentiePunt.y, ReferentiePunt.z, ReferentiePunt.x};
  for (int k = 0; k < 3; ++k) {
    CelTekst(StringGrid2, 0, k, QString::fromLatin1(assen[k]) + Q(Tekst(46)));
    CelTekst(StringGrid2, 1, k, QStringLiteral("  [m]"));
    CelVullen(StringGrid2, 2, k, BelastingTekst(ref[k]), ref[k]);
  }
  StringGrid2->resizeColumnsToContents();
}

void TForm7::BouwenGrid() {
  vullen_ = true;
  const int n = AantalBelastingGevallen;
  const GridVulling vulling(StringGrid1, n + 2, 8);
  BelastingOmschrijving.resize(n + 1);
  const QString as = Q(Tekst(82)), om = QStringLiteral("M ") + Q(Tekst(83));
  const QString kop[8] = {Q(Tekst(86)).trimmed(), Q(Tekst(156)), QStringLiteral("F // X-") + as,
                          QStringLiteral("F // Y-") + as, QStringLiteral("F // Z-") + as, om + QStringLiteral(" X-") + as,
                          om + QStringLiteral(" Y-") + as, om + QStringLiteral(" Z-") + as};
  const QString eenheid[8] = {QStringLiteral("  [-]"), Q(Tekst(157)), QStringLiteral("  [kN]"),
                              QStringLiteral("  [kN]"), QStringLiteral("  [kN]"), QStringLiteral("  [kN.m]"),
                              QStringLiteral("  [kN.m]"), QStringLiteral("  [kN.m]")};
  for (int c = 0; c < 8; ++c) {
    CelTekst(StringGrid1, 0, c, kop[c]);
    CelTekst(StringGrid1, 1, c, eenheid[c]);
  }
  for (int k = 1; k <= n; ++k) {
    CelTekst(StringGrid1, k + 1, 0, Geheel(k, 4));
    StringGrid1->item(k + 1, 0)->setFlags(Qt::ItemIsEnabled);
    CelVullenTekst(StringGrid1, k + 1, 1, Q(BelastingOmschrijving[k]), BelastingOmschrijving[k]);
    for (int c = 2; c < 8; ++c) {
      const double v = Belastingen[k][Component[c]];
      CelVullen(StringGrid1, k + 1, c, BelastingTekst(v), v);
    }
  }
  StringGrid1->resizeColumnsToContents();
  vullen_ = false;
}

void TForm7::Edit1Change() {
  const std::optional<long long> aantal = LezenAantal(Edit1->text(), Label1->text(), MaxBelastingGevallen);
  if (!aantal) return Edit1->setText(QString::number(AantalBelastingGevallen));
  const long long v = *aantal;
  if (v > MaxBelastingGevallen) {
    // The tables hold 100 cases: a larger count is never stored.
    Waarschuwen(Tekst(166) + "100" + Tekst(169));
    return;
  }
  AantalBelastingGevallen = static_cast<std::uint16_t>(std::max<long long>(1, v));
  BouwenGrid();
}

void TForm7::Omlaag() {
  if (AantalBelastingGevallen <= 1) {
    Waarschuwen(Tekst(168));
    return;
  }
  Edit1->setText(QString::number(AantalBelastingGevallen - 1));
  Edit1Change();
}

void TForm7::Omhoog() {
  if (AantalBelastingGevallen >= MaxBelastingGevallen) {
    Waarschuwen(Tekst(166) + "100" + Tekst(169));
    return;
  }
  Edit1->setText(QString::number(AantalBelastingGevallen + 1));
  Edit1Change();
}

void TForm7::OpslaanBelastingen() {
  const int n = std::min<int>(AantalBelastingGevallen, StringGrid1->rowCount() - 2);
  BelastingOmschrijving.resize(std::max<int>(AantalBelastingGevallen, 0) + 1);
  for (int k = 1; k <= n; ++k) {
    BelastingOmschrijving[k] = CelTekstLezen(StringGrid1, k + 1, 1);
    for (int c = 2; c < 8; ++c) Belastingen[k][Component[c]] = CelLezen(StringGrid1, k + 1, c);
  }
  ReferentiePunt.y = CelLezen(StringGrid2, 2, 0);
  ReferentiePunt.z = CelLezen(StringGrid2, 2, 1);
  ReferentiePunt.x = CelLezen(StringGrid2, 2, 2);
  InvoerGereed.Belasting = true;
  InvoerAfgerond(THoofdOpdracht::BelastingPalenplan);
}

void TForm7::BitBtn1Click() {
  if (CelWeigeringOpen()) return;
  OpslaanBelastingen();
  BerekeningGereed = false;
  Bevestigd();
  close();
}

void TForm7::CelGekozen(int rij) {
  if (!DrieDZichtbaar()) return;
  OpslaanBelastingen();
  if (rij >= 2 && DrieD.TabKiezen) DrieD.TabKiezen(rij - 2);
  if (DrieD.Hertekenen) DrieD.Hertekenen();
}

void TForm7::OpschonenMetMelding() {
  // A combination may not name a case that no longer exists: the file
  // would not read back and the calculation would read beyond the table.
  // Checked when the window is left, not while a count is being typed.
  const std::vector<int> geraakt = OpschonenCombinaties();
  if (geraakt.empty()) return;
  std::string lijst;
  for (int i : geraakt) lijst += (lijst.empty() ? "" : ", ") + std::to_string(i);
  Waarschuwen(Tekst(6065) + lijst + ".");
}

void TForm7::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
    Bewaakt([this] { OpschonenMetMelding(); });
  TTarveloVenster::changeEvent(e);
}

void TForm7::closeEvent(QCloseEvent* e) {
  // The count the combinations are checked against is the one kept.
  TerugzettenBijSluiten();
  Bewaakt([this] { OpschonenMetMelding(); });
  if (DrieDZichtbaar() && DrieD.Sluiten) DrieD.Sluiten();
  if (QarnBelastingCombinaties) QarnBelastingCombinaties->close();
  if (Form8) Form8->close();
  TTarveloVenster::closeEvent(e);
}

// ---- the combinations -----------------------------------------------------------

TQarnBelastingCombinaties::TQarnBelastingCombinaties(QWidget* ouder) : TTarveloVenster(ouder, "QarnBelastingCombinaties") {
  auto* lay = new QVBoxLayout(this);
  Label1 = MaakLabel(this, "Label1");
  lay->addWidget(Label1);
  auto* rij = new QHBoxLayout;
  Label2 = MaakLabel(this, "Label2");
  Label3 = MaakLabel(this, "Label3");
  LabelBasis = MaakLabel(this, "Label7");
  Label4 = MaakLabel(this, "Label4");
  Label5 = MaakLabel(this, "Label5");
  for (QWidget* w : {Label2, Label3, LabelBasis, Label4}) rij->addWidget(w);
  MaakTelVeld(this, rij, Label5, Edit1, UpDownNeer, UpDownOp);
  rij->addStretch();
  lay->addLayout(rij);
  StringGrid1 = MaakGrid(this, "StringGrid1", QString());
  lay->addWidget(StringGrid1, 1);
  auto* knoppen = new QHBoxLayout;
  Label6 = MaakLabel(this, "Label6");
  BitBtn1 = MaakKnop(this, "BitBtn1");
  BitBtn1->setText(QStringLiteral("OK"));
  BitBtn2 = MaakKnop(this, "BitBtn2");
  BitBtn3 = MaakKnop(this, "BitBtn3");
  knoppen->addWidget(Label6);
  knoppen->addStretch();
  for (QWidget* w : {BitBtn1, BitBtn2, BitBtn3}) knoppen->addWidget(w);
  lay->addLayout(knoppen);
  connect(Edit1, &QLineEdit::editingFinished, this, [this] { Bewaakt([this] { Edit1Exit(); }); });
  connect(UpDownOp, &QToolButton::clicked, this, [this] { Bewaakt([this] { Omhoog(); }); });
  connect(UpDownNeer, &QToolButton::clicked, this, [this] { Bewaakt([this] { Omlaag(); }); });
  GetalCellen(StringGrid1, [](int, int kolom) -> std::optional<GetalCel> {
    if (kolom < 3 || kolom % 2 == 0) return std::nullopt;
    return GetalCel{Grootheid::Factor, false, FactorTekst};
  });
  connect(StringGrid1, &QTableWidget::itemChanged, this,
          [this](QTableWidgetItem* it) { Bewaakt([&] { CelGewijzigd(it->row(), it->column()); }); });
  // A click on the check glyph is toggled by the grid itself; one elsewhere
  // in the cell here. The state at the press tells the two apart.
  StringGrid1->viewport()->installEventFilter(new DrukFilter(StringGrid1, vinkBijDruk_));
  connect(StringGrid1, &QTableWidget::cellClicked, this, [this](int r, int c) { Bewaakt([&] { CelGeklikt(r, c); }); });
  // The factor of a case that takes no part cannot become the current cell.
  connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this](int r, int c, int vr, int vc) {
    const QTableWidgetItem* it = StringGrid1->item(r, c);
    if (vullen_ || !it || r < 2 || c < 3 || c % 2 == 0 || (it->flags() & Qt::ItemIsEnabled)) return;
    const QSignalBlocker stil(StringGrid1);
    StringGrid1->setCurrentCell(vr >= 0 ? vr : r, vc >= 0 ? vc : c - 1, QItemSelectionModel::ClearAndSelect);
  });
  TerugzetbaarDelen(&TypeProbleem::AantalCombinaties, &TypeProbleem::CombinatieOmschrijving,
                    &TypeProbleem::CombinatieAantal, &TypeProbleem::CombinatieGevallen,
                    &TypeProbleem::CombinatieFactoren);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { Bewaakt([this] { BitBtn1Click(); }); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
  HelpContext = 1065;
  HulpKnop(BitBtn3);
  resize(860, 420);
  Teksten();
}

void TQarnBelastingCombinaties::Teksten() {
  setWindowTitle(Q(Tekst(150)));
  setAccessibleName(windowTitle());
  Bijschriften({{Label1, 151}, {Label2, 153}, {Label3, 152}, {Label4, 154}, {Label5, 152}, {Label6, 148}, {BitBtn2, 4}, {BitBtn3, 5}});
  Edit1->setAccessibleName(Q(Tekst(154)) + QStringLiteral(" ") + Q(Tekst(152)));
  StringGrid1->setAccessibleName(Q(Tekst(151)));
  UpDownOp->setAccessibleName(Q(Tekst(154)) + QStringLiteral(" +1"));
  UpDownNeer->setAccessibleName(Q(Tekst(154)) + QStringLiteral(" -1"));
}

void TQarnBelastingCombinaties::FactorCel(int rij, int geval) {
  const int i = rij - 2, k = geval - 1;
  QTableWidgetItem* f = StringGrid1->item(rij, 2 * geval + 1);
  if (!f) {
    CelVullen(StringGrid1, rij, 2 * geval + 1, QString(), 0);
    f = StringGrid1->item(rij, 2 * geval + 1);
  }
  const bool aan = i >= 0 && i < static_cast<int>(CombinatieActief.size()) && k < static_cast<int>(CombinatieActief[i].size()) &&
                   CombinatieActief[i][k];
  const QSignalBlocker stil(StringGrid1);
  // Every factor defaults to 1: a factor of 0 cannot be kept.
  if (CelLezen(StringGrid1, rij, 2 * geval + 1) == 0) CelVullen(StringGrid1, rij, 2 * geval + 1, FactorTekst(1.0), 1.0);
  f->setForeground(aan ? QColor(Qt::black) : QColor(192, 192, 192));
  f->setFlags(aan ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::NoItemFlags);
  if (!aan) {
    f->setSelected(false);
    if (StringGrid1->currentItem() == f) StringGrid1->setCurrentCell(rij, 2 * geval);
  }
}

bool TQarnBelastingCombinaties::Vinkcel(int rij, int kolom) const {
  return rij >= 2 && kolom >= 2 && kolom % 2 == 0 && StringGrid1->item(rij, kolom) &&
         (StringGrid1->item(rij, kolom)->flags() & Qt::ItemIsUserCheckable);
}

void TQarnBelastingCombinaties::CelGeklikt(int rij, int kolom) {
  if (!Vinkcel(rij, kolom)) return;
  QTableWidgetItem* it = StringGrid1->item(rij, kolom);
  const int bijDruk = vinkBijDruk_;
  vinkBijDruk_ = -1;
  if (bijDruk != it->checkState()) return;  // the glyph took the click
  it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void TQarnBelastingCombinaties::BouwenKolommen(int m) {
  vullen_ = true;
  const int n = AantalBelastingGevallen;
  const GridVulling vulling(StringGrid1, m + 2, 2 * n + 2);
  CelTekst(StringGrid1, 0, 0, Q(Tekst(155)));
  CelTekst(StringGrid1, 1, 0, QStringLiteral("  [-]"));
  CelTekst(StringGrid1, 0, 1, Q(Tekst(156)));
  CelTekst(StringGrid1, 1, 1, m > 0 ? Q(Tekst(157)) : QString());
  for (int k = 1; k <= n; ++k) {
    CelTekst(StringGrid1, 0, 2 * k, Q(Tekst(158)));
    CelTekst(StringGrid1, 1, 2 * k, m > 0 || k > 1 ? Q(Tekst(159)) : QStringLiteral(" "));
    CelTekst(StringGrid1, 0, 2 * k + 1, Geheel(k, 3));
    CelTekst(StringGrid1, 1, 2 * k + 1, Q(Tekst(160)));
  }
  CombinatieActief.resize(m);
  for (auto& r : CombinatieActief) r.resize(n, false);
  for (int i = 1; i <= m; ++i) {
    CelTekst(StringGrid1, i + 1, 0, Geheel(i, 4));
    StringGrid1->item(i + 1, 0)->setFlags(Qt::ItemIsEnabled);
    if (!StringGrid1->item(i + 1, 1)) CelTekst(StringGrid1, i + 1, 1, QString());
    for (int k = 1; k <= n; ++k) {
      auto* c = Cel(StringGrid1, i + 1, 2 * k);
      const QSignalBlocker stil(StringGrid1);
      c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
      c->setBackground(QColor(224, 224, 224));
      c->setCheckState(CombinatieActief[i - 1][k - 1] ? Qt::Checked : Qt::Unchecked);
      FactorCel(i + 1, k);
    }
  }
  StringGrid1->resizeColumnsToContents();
  vullen_ = false;
}

// Coming back from another window keeps the marks and factors shown.
void TQarnBelastingCombinaties::FormActivate() { Teksten(); }

void TQarnBelastingCombinaties::FormShow() {
  Teksten();
  const int n = AantalBelastingGevallen, m = AantalCombinaties;
  LabelBasis->setText(Geheel(n, 3));
  LabelBasis->setAccessibleName(Q(Tekst(153)));
  Edit1->setText(Geheel(m, 3));
  CombinatieActief.assign(m, std::vector<bool>(n, false));
  {
    const QSignalBlocker stil(StringGrid1);
    StringGrid1->clearContents();
  }
  for (int i = 0; i < m && i < static_cast<int>(CombinatieGevallen.size()); ++i)
    for (int geval : CombinatieGevallen[i])
      if (geval >= 1 && geval <= n) CombinatieActief[i][geval - 1] = true;
  BouwenKolommen(m);
  vullen_ = true;
  for (int i = 0; i < m; ++i) {
    const std::string omschrijving = i + 1 < static_cast<int>(CombinatieOmschrijving.size()) ? CombinatieOmschrijving[i + 1] : std::string();
    CelVullenTekst(StringGrid1, i + 2, 1, Q(omschrijving).trimmed(), omschrijving);
    if (i < static_cast<int>(CombinatieGevallen.size()))
      for (std::size_t j = 0; j < CombinatieGevallen[i].size(); ++j) {
        const int k = CombinatieGevallen[i][j];
        const double f = j < CombinatieFactoren[i].size() ? CombinatieFactoren[i][j] : 1.0;
        if (k >= 1 && k <= n) CelVullen(StringGrid1, i + 2, 2 * k + 1, FactorTekst(f), f);
      }
    for (int k = 1; k <= n; ++k) FactorCel(i + 2, k);
  }
  vullen_ = false;
}

void TQarnBelastingCombinaties::CelGewijzigd(int rij, int kolom) {
  if (vullen_ || rij < 2 || kolom < 2) return;
  const int i = rij - 2;
  if (kolom % 2 == 0) {
    const int k = kolom / 2 - 1;
    if (i < static_cast<int>(CombinatieActief.size()) && k < static_cast<int>(CombinatieActief[i].size()))
      CombinatieActief[i][k] = StringGrid1->item(rij, kolom)->checkState() == Qt::Checked;
    FactorCel(rij, kolom / 2);
  } else {
    FactorCel(rij, (kolom - 1) / 2);
  }
}

void TQarnBelastingCombinaties::Edit1Exit() {
  // A count typed as "1,5" is refused, not read as 15.
  const std::optional<long long> aantal = LezenAantal(Edit1->text(), Edit1->accessibleName(), MaxCombinaties);
  if (!aantal) return Edit1->setText(Geheel(AantalCombinaties, 3));
  const long long m = *aantal;
  if (m > MaxCombinaties) {
    FoutMelden(Tekst(6066));
    Edit1->setText(Geheel(AantalCombinaties, 3));
    return;
  }
  AantalCombinaties = static_cast<std::uint16_t>(m);
  BouwenKolommen(static_cast<int>(m));
}

void TQarnBelastingCombinaties::Omhoog() {
  if (AantalCombinaties >= MaxCombinaties) return void(FoutMelden(Tekst(6066)));
  Edit1->setText(Geheel(AantalCombinaties + 1, 3));
  Edit1Exit();
}

void TQarnBelastingCombinaties::Omlaag() {
  if (AantalCombinaties == 0) return void(FoutMelden(Tekst(161)));
  Edit1->setText(Geheel(AantalCombinaties - 1, 3));
  Edit1Exit();
}

void TQarnBelastingCombinaties::BitBtn1Click() {
  if (CelWeigeringOpen()) return;
  // A refused OK leaves the combinations as they were.
  Fout = false;
  if (!OKOfTerugzetten([this] { return Opslaan(); })) return;
  Bevestigd();
  close();
}

bool TQarnBelastingCombinaties::Opslaan() {
  if (!Edit1->text().trimmed().isEmpty()) {
    const std::optional<long long> aantal = LezenAantal(Edit1->text(), Edit1->accessibleName(), MaxCombinaties);
    if (!aantal) return false;
    const long long m = *aantal;
    if (m > MaxCombinaties) {
      FoutMelden(Tekst(6066));
      return false;
    }
    AantalCombinaties = static_cast<std::uint16_t>(m);
  }
  const int m = AantalCombinaties, n = AantalBelastingGevallen;
  // The number of base cases may have changed in the loads window since.
  if (StringGrid1->rowCount() != m + 2 || StringGrid1->columnCount() != 2 * n + 2) BouwenKolommen(m);
  CombinatieOmschrijving.resize(m + 1);
  CombinatieAantal.assign(m, 0);
  CombinatieGevallen.assign(m, {});
  CombinatieFactoren.assign(m, {});
  for (int i = 1; i <= m; ++i) {
    CombinatieOmschrijving[i] = CelTekstLezen(StringGrid1, i + 1, 1);
    for (int k = 1; k <= n; ++k)
      if (CombinatieActief[i - 1][k - 1]) {
        CombinatieGevallen[i - 1].push_back(k);
        CombinatieFactoren[i - 1].push_back(CelLezen(StringGrid1, i + 1, 2 * k + 1));
      }
    CombinatieAantal[i - 1] = static_cast<int>(CombinatieGevallen[i - 1].size());
    if (CombinatieAantal[i - 1] == 0) {
      FoutMelden(Tekst(246) + Geheel(i, 4).toStdString() + Tekst(247));
      Fout = true;
      break;
    }
  }
  return !Fout;
}

}  // namespace tarvelo
