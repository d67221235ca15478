#include "ormitra/plots/RapportFiguren.h"

#include <QCoreApplication>
#include <QLayout>
#include <QPointer>
#include <QRadioButton>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/plots/DrukVerdeling.h"
#include "ormitra/plots/KrachtVerdeling.h"
#include "ormitra/plots/StijfheidDiepwand.h"
#include "ormitra/plots/VelstoPlotGeometry.h"
#include "ormitra/plots/XYPlot.h"
#include "ormitra/vensters/Figuren.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/Vensterregister.h"

namespace ormitra::plots {

namespace {

// A result window made for the figures only: never on the screen, at the
// size asked for, closed when the maker goes. A window of the kind the user
// had open gives way to it, as only one of each kind exists.
template <class V>
class TVensterFiguren : public TFiguurMaker {
 public:
  using TPlots = std::function<std::vector<const TXYPlot*>(V&)>;
  using TTabs = std::function<TTabSet*(V&)>;
  TVensterFiguren(QSize Maat, TTabs Tabs, TPlots Plots) : tabs_(std::move(Tabs)), plots_(std::move(Plots)) {
    if (auto* oud = Venster<V>(V::FormNaam)) {
      QPointer<V> o(oud);
      o->Sluiten();
      if (o) delete o.data();
    }
    const bool eerder = PlotVoorTekstEditor;
    PlotVoorTekstEditor = true;
    venster_ = new V;
    PlotVoorTekstEditor = eerder;
    venster_->setAttribute(Qt::WA_DontShowOnScreen);
    venster_->resize(Maat);
    venster_->show();
    if (venster_->layout()) venster_->layout()->activate();
  }
  ~TVensterFiguren() override {
    if (venster_) {
      venster_->Sluiten();
      if (venster_) delete venster_.data();
    }
  }
  void KiezenFactoren(bool Met) override {
    if (!venster_) return;
    QRadioButton* knop = Met ? venster_->RadioButton1 : venster_->RadioButton2;
    if (knop->isChecked()) return;
    knop->setChecked(true);
    Met ? venster_->RadioButton1Click() : venster_->RadioButton2Click();
  }
  std::vector<QImage> Figuren(int Fase) override {
    std::vector<QImage> r;
    if (!venster_) return r;
    TTabSet* t = tabs_(*venster_);
    if (Fase < 1 || Fase > t->Aantal()) return r;
    t->TabIndex(Fase - 1);
    QCoreApplication::sendPostedEvents();
    for (const TXYPlot* p : plots_(*venster_)) r.push_back(p->NaarAfbeelding(p->size()));
    return r;
  }

 private:
  QPointer<V> venster_;
  TTabs tabs_;
  TPlots plots_;
};

// The geometry is drawn by the geometry picture itself; the window adds
// nothing to it.
class TGeometrieFiguren : public TFiguurMaker {
 public:
  explicit TGeometrieFiguren(QSize Maat) : maat_(Maat) {}
  void KiezenFactoren(bool) override {}
  std::vector<QImage> Figuren(int Fase) override {
    if (Fase < 1 || Fase > AantalFasen()) return {};
    return {GeometrieAfbeelding(Fase, maat_)};
  }

 private:
  QSize maat_;
};

}  // namespace

void RegistrerenRapportFiguren() {
  RegistrerenFiguurMaker(TFiguurSoort::Geometrie,
                         [](QSize m) -> std::unique_ptr<TFiguurMaker> { return std::make_unique<TGeometrieFiguren>(m); });
  RegistrerenFiguurMaker(TFiguurSoort::Krachten, [](QSize m) -> std::unique_ptr<TFiguurMaker> {
    using V = TVelstoPlotKrachtsVerdeling1;
    return std::make_unique<TVensterFiguren<V>>(
        m, [](V& v) { return v.Kolom[0].Tabs; },
        [](V& v) { return std::vector<const TXYPlot*>{v.Kolom[0].Plot, v.Kolom[1].Plot, v.Kolom[2].Plot}; });
  });
  RegistrerenFiguurMaker(TFiguurSoort::Drukken, [](QSize m) -> std::unique_ptr<TFiguurMaker> {
    using V = TVelstoPlotDrukken1;
    return std::make_unique<TVensterFiguren<V>>(
        m, [](V& v) { return v.TabSet1; }, [](V& v) { return std::vector<const TXYPlot*>{v.sp_XYPlot1}; });
  });
  RegistrerenFiguurMaker(TFiguurSoort::Stijfheid, [](QSize m) -> std::unique_ptr<TFiguurMaker> {
    using V = TEIEffDiepwand;
    return std::make_unique<TVensterFiguren<V>>(
        m, [](V& v) { return v.Pagina[0].Tabs; }, [](V& v) { return std::vector<const TXYPlot*>{v.Pagina[0].Plot}; });
  });
}

}  // namespace ormitra::plots
