// Every window the program opens by name, opened in the main window of a
// 1280 x 800 screen and switched through its modes: it lies in the visible
// part of the work area with all its buttons and labels (or its scrolling
// part does, scrolling down only), every field, label, button and column
// heading shows its whole text, and every grid its headings and first rows.

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractScrollArea>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>
#include <QAbstractItemDelegate>
#include <memory>
#include <vector>

#include "ShellTestHulp.h"
#include "ormitra/input/wall/VelstoCombiWand.h"
#include "tests/ormitra/Schermbeeld.h"
#include "ormitra/input/wall/VelstoDamwandEigenschappen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/run/Runuitkomst.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/Vensternamen.h"
#include "ormitra/vensters/Vensterregister.h"

namespace ormitra::test {
namespace {

const QRect Scherm(0, 0, 1280, 800);
// The main window maximised on that screen under a window manager: its
// title bar and a panel take some 60 pixels of the height.
const QRect Hoofdvenster(0, 0, 1280, 800 - 60);

// The room a line edit gives its text: its contents less the frame and the
// text margins the style draws around it.
int TekstRuimte(const QLineEdit* e) {
  QStyleOptionFrame optie;
  optie.initFrom(e);
  optie.rect = e->contentsRect();
  optie.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &optie, e) : 0;
  const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &optie, e);
  const QMargins m = e->textMargins();
  // Qt keeps two pixels on either side of the text inside that rectangle.
  return r.width() - m.left() - m.right() - 4;
}

// What of window w does not fit: each a line of its own. A window in the
// work area must lie in its visible part, the part not scrolled away (the
// work area's own scroll bars are not where a user looks for OK); a window
// of its own must lie on the screen.
QStringList Gebreken(QWidget* w, QWidget* hoofd, const QMdiArea* werkblad) {
  QStringList g;
  QWidget* frame = w->parentWidget() && qobject_cast<QMdiSubWindow*>(w->parentWidget()) ? w->parentWidget() : w;
  const QRect zichtbaar(werkblad->viewport()->mapTo(hoofd, QPoint(0, 0)), werkblad->viewport()->size());
  const auto inBeeld = [&](QWidget* x) {
    const QRect r(x->mapTo(hoofd, QPoint(0, 0)), x->size());
    return x->window() != hoofd ? Scherm.contains(x->isWindow() ? x->frameGeometry() : QRect(x->mapToGlobal(QPoint(0, 0)), x->size()))
                                : zichtbaar.contains(r);
  };
  if (!inBeeld(frame)) g << QStringLiteral("window outside the visible work area or the screen");
  for (QAbstractButton* k : w->findChildren<QAbstractButton*>()) {
    if (!k->isVisibleTo(w) || k->inherits("QMdiSubWindow")) continue;
    // What a window lets scroll is reached by scrolling: its scroll area
    // is what must lie in sight.
    bool schuift = false;
    for (QWidget* o = k->parentWidget(); o && o != w; o = o->parentWidget())
      schuift = schuift || qobject_cast<QAbstractScrollArea*>(o);
    if (schuift) continue;
    const QPoint p = k->mapTo(frame, QPoint(0, 0));
    const bool binnen = QRect(QPoint(0, 0), frame->size()).contains(QRect(p, k->size())) && inBeeld(k);
    if (!binnen && !k->objectName().startsWith(QStringLiteral("qt_")))
      g << QStringLiteral("button out of sight: %1 \"%2\"").arg(k->objectName(), k->text());
  }
  // Every other control in sight too, and its text whole: a label or a
  // button whose text is wider than the room it got shows it cut.
  for (QWidget* c : w->findChildren<QWidget*>()) {
    if (!c->isVisibleTo(w) || c->objectName().startsWith(QStringLiteral("qt_"))) continue;
    auto* label = qobject_cast<QLabel*>(c);
    auto* knop = qobject_cast<QAbstractButton*>(c);
    if (!label && !knop) continue;
    bool schuift = false;
    for (QWidget* o = c->parentWidget(); o && o != w; o = o->parentWidget())
      schuift = schuift || qobject_cast<QAbstractScrollArea*>(o) || o->inherits("QTabBar");
    if (schuift || c->inherits("QMdiSubWindow") || c->parentWidget()->inherits("QTabBar")) continue;
    const QPoint p = c->mapTo(frame, QPoint(0, 0));
    if (label && !(QRect(QPoint(0, 0), frame->size()).contains(QRect(p, c->size())) && inBeeld(c)))
      g << QStringLiteral("label out of sight: %1 \"%2\"").arg(c->objectName(), label->text());
    QString tekst = label ? label->text() : knop->text();
    if (tekst.isEmpty() || (label && (label->wordWrap() || Qt::mightBeRichText(tekst)))) continue;
    tekst.remove(QLatin1Char('&'));
    int nodig = c->fontMetrics().horizontalAdvance(tekst);
    int ruimte = label ? label->contentsRect().width() - 2 * label->margin() : c->width();
    if (auto* drukknop = qobject_cast<QPushButton*>(knop)) {
      // The room the style leaves the caption inside the button's frame.
      QStyleOptionButton optie;
      optie.initFrom(drukknop);
      optie.features = drukknop->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
      ruimte = c->style()->subElementRect(QStyle::SE_PushButtonContents, &optie, drukknop).width();
      if (!drukknop->icon().isNull()) nodig += drukknop->iconSize().width() + 4;
    } else if (knop) {
      nodig = std::max(nodig, c->minimumSizeHint().width());
    }
    if (!knop || !qobject_cast<QToolButton*>(knop))
      if (nodig > ruimte) g << QStringLiteral("text cut: %1 \"%2\" (%3 of %4 px)").arg(c->objectName(), tekst).arg(ruimte).arg(nodig);
  }
  for (QAbstractScrollArea* a : w->findChildren<QAbstractScrollArea*>()) {
    if (!a->isVisibleTo(w) || qobject_cast<QAbstractItemView*>(a)) continue;
    // A page may scroll down where the work area is low, never sideways:
    // what lies beyond its right edge is not looked for.
    if (a->objectName() == QStringLiteral("Schuifvlak") && a->horizontalScrollBar()->maximum() > 0)
      g << QStringLiteral("page scrolls sideways by %1 px").arg(a->horizontalScrollBar()->maximum());
    const QPoint p = a->mapTo(frame, QPoint(0, 0));
    if (!QRect(QPoint(0, 0), frame->size()).contains(QRect(p, a->size())) || !inBeeld(a))
      g << QStringLiteral("scrolling part out of sight: %1").arg(a->objectName());
  }
  for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
    if (!e->isVisibleTo(w) || e->text().isEmpty() || e->parentWidget()->inherits("QAbstractSpinBox")) continue;
    // A cell's editor is the grid's business.
    if (qobject_cast<QAbstractItemView*>(e->parentWidget() ? e->parentWidget()->parentWidget() : nullptr)) continue;
    if (e->fontMetrics().horizontalAdvance(e->text()) > TekstRuimte(e))
      g << QStringLiteral("field too narrow: %1 \"%2\"").arg(e->objectName(), e->text());
  }
  for (TStringGrid* s : w->findChildren<TStringGrid*>()) {
    if (!s->isVisibleTo(w)) continue;
    // What the cell's painter asks for a heading, its margins included (a
    // heading a pixel short wraps, and only its first word shows); the grid
    // line besides.
    QStyleOptionViewItem optie;
    optie.initFrom(s->viewport());
    optie.font = s->font();
    optie.fontMetrics = QFontMetrics(optie.font);
    if (s->wordWrap()) optie.features |= QStyleOptionViewItem::WrapText;
    for (int r = 0; r < std::min(s->FixedRows(), s->rowCount()); ++r)
      for (int c = 0; c < s->columnCount(); ++c) {
        const QString t = QString::fromStdString(s->Cells(c, r));
        if (t.isEmpty() || s->isColumnHidden(c) || s->columnWidth(c) == 0) continue;
        const QModelIndex plek = s->model()->index(r, c);
        const int nodig = s->itemDelegateForIndex(plek)->sizeHint(optie, plek).width() + (s->showGrid() ? 1 : 0);
        if (s->fontMetrics().horizontalAdvance(t) + 4 > s->columnWidth(c) || nodig > s->columnWidth(c))
          g << QStringLiteral("heading cut: %1 [%2,%3] \"%4\"").arg(s->objectName()).arg(c).arg(r).arg(t);
      }
    // Its heading rows and its first two rows (as many as it has) whole.
    int rijen = 0;
    for (int r = 0; r < std::min(s->rowCount(), s->FixedRows() + 2); ++r) rijen += s->rowHeight(r);
    if (s->horizontalHeader()->isVisible()) rijen += s->horizontalHeader()->height();
    if (s->viewport()->height() < rijen - (s->horizontalHeader()->isVisible() ? s->horizontalHeader()->height() : 0))
      g << QStringLiteral("rows cut: %1 shows %2 of %3 px").arg(s->objectName()).arg(s->viewport()->height()).arg(rijen);
    const QHeaderView* kop = s->horizontalHeader();
    if (kop->isVisible())
      for (int c = 0; c < s->columnCount(); ++c) {
        const QString t = s->model()->headerData(c, Qt::Horizontal).toString();
        if (!t.isEmpty() && kop->sectionSize(c) > 0 && kop->fontMetrics().horizontalAdvance(t) + 8 > kop->sectionSize(c))
          g << QStringLiteral("header cut: %1 [%2] \"%3\"").arg(s->objectName()).arg(c).arg(t);
      }
  }
  return g;
}

// The radio button of k's group that is chosen now.
QAbstractButton* GekozenInGroep(QAbstractButton* k) {
  for (QAbstractButton* b : k->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
    if (qobject_cast<QRadioButton*>(b) && b->isChecked() && b->autoExclusive()) return b;
  return nullptr;
}

// Each example once: a sheet pile wall, a diaphragm wall (the wall window's
// tallest and widest page) and a probabilistic project (its extra panels).
TEST_F(WindowTest, EveryWindowFitsAScreenOf1280By800) {
  Starten();
  venster->setGeometry(Hoofdvenster);
  venster->show();
  QApplication::processEvents();
  for (const auto& [voorbeeld, laden] : std::initializer_list<std::pair<const char*, void (*)()>>{
           {"simple", VoorbeeldEenvoudig}, {"diaphragm wall", VoorbeeldDiepwand}, {"AFDA", VoorbeeldAFDA}}) {
    SCOPED_TRACE(voorbeeld);
    laden();
    // The result windows show the run they draw; a user opens them only after
    // running the project loaded, so they draw this example as a run of it.
    TRunResultaat r = Runresultaat();
    auto invoer = std::make_shared<TRekeninvoer>();
    invoer->AantalBouwfasen = AantalBouwfasen;
    invoer->Rekenopties.NiveausTovNAP = Rekenopties.NiveausTovNAP;
    invoer->Wand = Wand;
    r.Invoer = std::move(invoer);
    HerstellenRunresultaat(r);
    int geopend = 0;
    for (const TVensterNaam naam : Vensternaam::Alle) {
      if (!OpenerBekend(naam)) continue;
      SCOPED_TRACE(naam);
      QWidget* w = OpenenVenster(naam, 1);
      QApplication::processEvents();
      if (!w) continue;
      ++geopend;
      const QStringList g = Gebreken(w, venster.get(), venster->MdiArea);
      EXPECT_TRUE(g.isEmpty()) << naam.Tekst() << ":\n  " << g.join(QStringLiteral("\n  ")).toStdString();
      // Every mode of the window: each choice of its own (a radio button or
      // a check box outside its grids) switched, the window checked again,
      // and switched back. A window shows other parts in other modes.
      const QPointer<QWidget> venster0(w);
      std::vector<QPointer<QAbstractButton>> keuzes;
      for (QAbstractButton* k : w->findChildren<QAbstractButton*>())
        if ((qobject_cast<QRadioButton*>(k) || qobject_cast<QCheckBox*>(k)) && k->isVisibleTo(w) && k->isEnabled())
          keuzes.emplace_back(k);
      for (const QPointer<QAbstractButton>& k : keuzes) {
        if (!venster0 || !k || !k->isVisibleTo(w) || !k->isEnabled()) continue;
        const QPointer<QAbstractButton> terug =
            qobject_cast<QRadioButton*>(k.data()) ? GekozenInGroep(k.data()) : k.data();
        if (k->isChecked() && qobject_cast<QRadioButton*>(k.data())) continue;
        k->click();
        QApplication::processEvents();
        if (!venster0) break;
        const QStringList m = Gebreken(w, venster.get(), venster->MdiArea);
        EXPECT_TRUE(m.isEmpty()) << naam.Tekst() << " with " << k->objectName().toStdString() << " \""
                                 << k->text().toStdString() << "\" switched:\n  "
                                 << m.join(QStringLiteral("\n  ")).toStdString();
        if (terug && venster0) terug->click();
        QApplication::processEvents();
        haak.antwoorden = {};
      }
      haak.antwoorden = {};
      // Closing one window may take another along: each is held by a guard.
      std::vector<QPointer<QMdiSubWindow>> open;
      for (QMdiSubWindow* sub : venster->MdiArea->subWindowList()) open.emplace_back(sub);
      for (const QPointer<QMdiSubWindow>& sub : open) delete sub.data();
      delete Formvariabele(naam).data();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_GE(geopend, 30) << "the walk opened too few windows";
  }
}

// The levels window of every example in that main window: a probabilistic
// project fills it most. No label may lie over a grid, and every level grid
// shows its heading rows and its first two phases (the window scrolls where
// they do not fit, rather than squeezing them).
TEST_F(WindowTest, TheLevelGridsKeepTheirRowsOnAScreenOf1280By800) {
  Starten();
  venster->setGeometry(Hoofdvenster);
  venster->show();
  for (const auto& [naam, laden] : std::initializer_list<std::pair<const char*, void (*)()>>{
           {"simple", VoorbeeldEenvoudig}, {"AFDA", VoorbeeldAFDA}, {"diaphragm wall", VoorbeeldDiepwand}, {"Culmann", VoorbeeldCulmann}, {"underwater concrete", VoorbeeldOnderwaterbeton}}) {
    SCOPED_TRACE(naam);
    laden();
    QWidget* w = OpenenVenster(Vensternaam::VelstoMaaiveld1, 1);
    QApplication::processEvents();
    ASSERT_TRUE(w);
    EXPECT_EQ(Gebreken(w, venster.get(), venster->MdiArea), QStringList{});
    const auto vlak = [w](QWidget* x) { return QRect(x->mapTo(w, QPoint(0, 0)), x->size()); };
    for (TStringGrid* g : w->findChildren<TStringGrid*>()) {
      if (!g->isVisibleTo(w) || g->objectName() == QStringLiteral("StringGrid6") ||
          g->objectName() == QStringLiteral("StringGrid7"))
        continue;
      int nodig = 0;
      for (int r = 0; r < std::min(g->rowCount(), g->FixedRows() + 2); ++r) nodig += g->rowHeight(r);
      EXPECT_GE(g->viewport()->height(), nodig) << g->objectName().toStdString();
      for (QLabel* l : w->findChildren<QLabel*>()) {
        if (l->isVisibleTo(w) && !l->text().isEmpty() && !g->isAncestorOf(l)) {
          EXPECT_FALSE(vlak(l).intersects(vlak(g)))
              << l->objectName().toStdString() << " over " << g->objectName().toStdString();
        }
      }
    }
    delete Formvariabele(Vensternaam::VelstoMaaiveld1).data();
    for (QMdiSubWindow* sub : venster->MdiArea->subWindowList()) delete sub;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The wall window of the probabilistic example in that main window: the
// section grid shows all nine of its columns, and the grid of the standard
// deviations beside it no more room than its columns need. A combi-wall
// applied there keeps both, and its description shows whole.
TEST_F(WindowTest, TheProbabilisticWallWindowShowsEverySectionColumnAt1280By800) {
  Starten();
  venster->setGeometry(Hoofdvenster);
  venster->show();
  VoorbeeldAFDA();
  auto* w = dynamic_cast<TVelstoDamwandEigenschappen1*>(OpenenVenster(Vensternaam::VelstoDamwandEigenschappen1, 1));
  ASSERT_TRUE(w);
  QApplication::processEvents();
  const auto kolommen = [](const TStringGrid* g) {
    int som = 0;
    for (int c = 0; c < g->columnCount(); ++c) som += g->columnWidth(c);
    return som;
  };
  const auto nagaan = [&] {
    EXPECT_GE(w->StringGrid1->viewport()->width(), kolommen(w->StringGrid1));
    EXPECT_EQ(w->StringGrid1->horizontalScrollBar()->maximum(), 0);
    const int leeg = w->StringGrid2->viewport()->width() - kolommen(w->StringGrid2);
    EXPECT_GE(leeg, 0);
    EXPECT_LE(leeg, w->StringGrid2->verticalScrollBar()->sizeHint().width()) << "unused beside the deviations";
    // The text of every description cell within its cell, on as many lines
    // as the row has room for.
    for (int r = 2; r < w->StringGrid1->rowCount(); ++r) {
      const QString t = QString::fromStdString(w->StringGrid1->Cells(1, r));
      const QRect ruimte(0, 0, w->StringGrid1->columnWidth(1) - 8, w->StringGrid1->rowHeight(r));
      const QRect nodig = w->StringGrid1->fontMetrics().boundingRect(ruimte, Qt::TextWordWrap, t);
      EXPECT_TRUE(ruimte.contains(nodig)) << t.toStdString();
    }
    EXPECT_EQ(Gebreken(w, venster.get(), venster->MdiArea), QStringList{});
  };
  nagaan();
  auto* c = OpenenCombiWand();
  // A tube of 1220 x 16 mm between AZ 26 piles: two sections, and a
  // description longer than a profile name.
  const std::pair<const char*, const char*> velden[] = {{"Edit2", "1.22"}, {"Edit3", "0.016"}, {"Edit4", "20"}, {"Edit5", "AZ 26"}, {"Edit6", "5.551E-4"}, {"Edit7", "0.63"}, {"Edit8", "14"}};
  for (const auto& [naam, tekst] : velden) c->findChild<QLineEdit*>(naam)->setText(QString::fromLatin1(tekst));
  c->ComboBox1->setCurrentText("355");
  c->BitBtn1->click();
  delete c;
  QApplication::processEvents();
  EXPECT_EQ(w->StringGrid1->rowCount(), 4);
  // Each section of the combi-wall has its row of deviations.
  EXPECT_EQ(w->StringGrid2->rowCount(), 4);
  nagaan();
  EXPECT_TRUE(testbeeld::Getekend(w));
}

}  // namespace
}  // namespace ormitra::test
