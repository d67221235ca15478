#pragma once
// Finds texts of the other language on screen. A window's captions, menu
// items, buttons, labels, tab texts and hints are split into words; a word
// that only the other language's column of the string table uses (and the
// shown language's column never does) marks a text of the wrong language.
// Grid cells are left out: they hold the user's data.

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTabBar>
#include <QTableWidget>
#include <QTextStream>
#include <QWidget>

namespace ormitra::test {

class Taalcontrole {
 public:
  // The string table (number, English, Dutch per line).
  explicit Taalcontrole(const QString& tabel) {
    QFile f(tabel);
    if (!f.open(QIODevice::ReadOnly)) return;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
      const QStringList velden = in.readLine().split(QLatin1Char('\t'));
      if (velden.size() < 3) continue;
      for (const QString& w : Woorden(velden[1])) engels_.insert(w);
      for (const QString& w : Woorden(velden[2])) nederlands_.insert(w);
    }
  }

  // Words of at least three letters, lower case, without the accelerator
  // marks and the markup of rich labels.
  static QStringList Woorden(QString tekst) {
    // File paths and addresses are the user's, not ours.
    static const QRegularExpression opmaak(QStringLiteral("<[^>]*>")), scheiding(QStringLiteral("[^\\p{L}]+")),
        pad(QStringLiteral("\\S*[/@]\\S*"));
    tekst.remove(opmaak).remove(pad).remove(QLatin1Char('&'));
    QStringList uit;
    for (const QString& w : tekst.split(scheiding, Qt::SkipEmptyParts))
      if (w.size() >= 3) uit << w.toLower();
    return uit;
  }

  // The texts of the window and everything in it with a word of the other
  // language, as "object: text"; Toegestaan lists texts that stay as they
  // are quoted, wherever they stand in a text.
  // KopRij: the first row of a table widget holds column headers (the
  // tables that keep their headers as cells).
  QStringList Vreemd(QWidget* venster, bool nederlands, const QSet<QString>& Toegestaan = {},
                     bool KopRij = false) const {
    const QSet<QString>& eigen = nederlands ? nederlands_ : engels_;
    const QSet<QString>& ander = nederlands ? engels_ : nederlands_;
    QStringList gevonden;
    const auto nagaan = [&](const QObject* o, const QString& tekst) {
      QString rest = tekst;
      for (const QString& t : Toegestaan) rest.remove(t);
      if (rest.trimmed().isEmpty()) return;
      for (const QString& w : Woorden(rest))
        if (ander.contains(w) && !eigen.contains(w)) {
          gevonden << o->objectName() + QStringLiteral(": ") + tekst.trimmed();
          return;
        }
    };
    QList<QWidget*> widgets = venster->findChildren<QWidget*>();
    widgets.prepend(venster);
    for (QWidget* w : widgets) {
      if (w->isWindow()) nagaan(w, w->windowTitle());
      // Qt's own parts (a dock widget's close button) name themselves in
      // Qt's language; only the texts we put into them count.
      const bool vanQt = w->objectName().startsWith(QStringLiteral("qt_")) ||
                         (w->objectName().startsWith(QStringLiteral("Scroll")) && qobject_cast<QTabBar*>(w->parent()));
      if (!vanQt) nagaan(w, w->toolTip());
      if (!vanQt) nagaan(w, w->accessibleName());
      if (auto* l = qobject_cast<QLabel*>(w)) nagaan(w, l->text());
      if (auto* k = qobject_cast<QAbstractButton*>(w)) nagaan(w, k->text());
      if (auto* g = qobject_cast<QGroupBox*>(w)) nagaan(w, g->title());
      if (auto* m = qobject_cast<QMenu*>(w)) nagaan(w, m->title());
      if (auto* t = qobject_cast<QTabBar*>(w))
        for (int i = 0; i < t->count(); ++i) nagaan(w, t->tabText(i));
      if (auto* t = qobject_cast<QTableWidget*>(w); t && KopRij && t->rowCount() > 0)
        for (int k = 0; k < t->columnCount(); ++k)
          if (const QTableWidgetItem* i = t->item(0, k)) nagaan(w, i->text());
    }
    for (QAction* a : venster->findChildren<QAction*>()) {
      nagaan(a, a->text());
      nagaan(a, a->toolTip());
    }
    return gevonden;
  }

 private:
  QSet<QString> engels_, nederlands_;
};

}  // namespace ormitra::test
