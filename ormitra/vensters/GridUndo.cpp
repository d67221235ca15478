#include "ormitra/vensters/GridUndo.h"

#include <QAbstractButton>

#include "ormitra/model/Getallen.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/vensters/Vensterbasis.h"

namespace ormitra {

TGridUndo::TGridUndo(TStringGrid* Grid, TUndoLijst& Lijst, QAbstractButton* UndoKnop, QAbstractButton* RedoKnop,
                     Instellingen Opties)
    : grid_(Grid), lijst_(Lijst), undo_(UndoKnop), redo_(RedoKnop), opties_(std::move(Opties)) {
  if (undo_) {
    undo_->setEnabled(false);
    QObject::connect(undo_, &QAbstractButton::clicked, undo_, [this] { UndoClick(); });
  }
  if (redo_) {
    redo_->setEnabled(false);
    QObject::connect(redo_, &QAbstractButton::clicked, redo_, [this] { RedoClick(); });
  }
  grid_->UndoHaak = [this] { UndoClick(); };
  grid_->RedoHaak = [this] { RedoClick(); };
  grid_->NaPlakken = [this](const std::vector<TCelWijziging>& cellen) { BlokGeschreven(cellen); };
}

void TGridUndo::ZettenHints(bool UitTekstTabel) {
  // Both forms follow the language: the table's words keep their quoted
  // key names, the others are texts of their own.
  const QString undo = UitTekstTabel ? QString::fromStdString(ResourceLocalizer::GetString(1859)) + " (cltr-Z)"
                                     : QString::fromStdString(ResourceLocalizer::GetString(6358));
  const QString redo = UitTekstTabel ? QString::fromStdString(ResourceLocalizer::GetString(1858)) + " (cltr-Y)"
                                     : QString::fromStdString(ResourceLocalizer::GetString(6359));
  if (undo_) undo_->setToolTip(undo);
  if (redo_) redo_->setToolTip(redo);
}

int TGridUndo::HuidigeTab() const { return opties_.Tab ? std::max(opties_.Tab(), 0) : 0; }

bool TGridUndo::Opneembaar(int ACol, int ARow) const {
  return ARow >= TStringGrid::EersteDataRij && (!opties_.UndoKolom || opties_.UndoKolom(ACol));
}

void TGridUndo::GetEditText(int ACol, int ARow, const std::string& Value) {
  BewaaktRooster([&] {
    if (!Opneembaar(ACol, ARow)) return;
    // While a tab switch refills the grid, nothing is recorded and nothing
    // typed later may count as that cell's step.
    const bool onderdrukt = opties_.Onderdrukt && opties_.Onderdrukt();
    lijst_.Opnemen(HuidigeTab(), ACol, ARow, onderdrukt ? std::string() : Value);
    BijwerkenKnoppen();
  });
}

void TGridUndo::SetEditText(int ACol, int ARow, const std::string& Value) {
  BewaaktRooster([&] {
    if (!Opneembaar(ACol, ARow)) return;
    // The first change of a cell taken up makes its step.
    lijst_.NieuweTekst(HuidigeTab(), ACol, ARow, Value);
    BijwerkenKnoppen();
  });
}

void TGridUndo::BlokGeschreven(const std::vector<TCelWijziging>& Cellen) {
  BewaaktRooster([&] {
    if (Cellen.empty()) return;
    lijst_.OpnemenBlok(HuidigeTab(), Cellen);
    BijwerkenKnoppen();
    if (opties_.NaSchrijven) opties_.NaSchrijven();
  });
}

void TGridUndo::Schrijven(int Tab, const std::vector<TUndoSchrijven>& Cellen) {
  TUndoLijst::Schrijven bezig(lijst_, Tab);
  for (const TUndoSchrijven& s : Cellen) grid_->Cells(s.ACol, s.ARow, s.Tekst);
}

void TGridUndo::UndoClick() {
  BewaaktRooster([&] {
    const int tab = HuidigeTab();
    Schrijven(tab, lijst_.Ongedaan(tab));
    BijwerkenKnoppen();
    if (opties_.NaSchrijven) opties_.NaSchrijven();
  });
}

void TGridUndo::RedoClick() {
  BewaaktRooster([&] {
    const int tab = HuidigeTab();
    Schrijven(tab, lijst_.Opnieuw(tab));
    BijwerkenKnoppen();
    if (opties_.NaSchrijven) opties_.NaSchrijven();
  });
}

void TGridUndo::TabGewisseld() { BijwerkenKnoppen(); }

void TGridUndo::BijwerkenKnoppen() {
  const int tab = HuidigeTab();
  if (undo_) undo_->setEnabled(lijst_.UndoMogelijk(tab));
  if (redo_) redo_->setEnabled(lijst_.RedoMogelijk(tab));
}

void KoppelenTypen(TStringGrid& Grid, TGridUndo& Undo) {
  TStringGrid* g = &Grid;
  TGridUndo* u = &Undo;
  Grid.GetEditText = [u](int c, int r, std::string& v) { BewaaktRooster([&] { u->GetEditText(c, r, v); }); };
  Grid.SetEditText = [g, u](int c, int r, const std::string& v) {
    BewaaktRooster([&] {
      std::string schoon;
      if (VerwijderenOngeldigeTekens(v, schoon)) g->Cells(c, r, schoon);
      u->SetEditText(c, r, g->Cells(c, r));
    });
  };
}

}  // namespace ormitra
