#pragma once
// A framed choice of items with an item index, as the load windows use it:
// choosing an item (a click, the keyboard, assistive technology) and an
// index set from code run OnClick once the new item is selected (an equal
// index runs nothing). Each item's text colour
// can be set on its own (the vertical loads window marks present kinds).

#include <QButtonGroup>
#include <QColor>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>
#include <QVBoxLayout>
#include <functional>
#include <vector>

namespace ormitra {

class TRadioGroup : public QGroupBox {
 public:
  TRadioGroup(QWidget* Ouder, const char* Naam) : QGroupBox(Ouder), groep_(new QButtonGroup(this)) {
    setObjectName(Naam);
    new QVBoxLayout(this);
    groep_->setExclusive(true);
    // An item chosen by the arrow keys or by assistive technology (whose
    // "toggle" action clicks nothing) counts as a click; the click itself
    // still counts for an item already checked when the index was cleared.
    QObject::connect(groep_, &QButtonGroup::idToggled, this, [this](int id, bool aan) {
      if (aan) Gekozen(id);
    });
    QObject::connect(groep_, &QButtonGroup::idClicked, this, [this](int id) { Gekozen(id); });
  }

  // The items' texts; the first call makes the buttons, a later one renames
  // them. Items are named "<group>Item<i>" and carry their text as their
  // accessible name.
  void Items(const QStringList& Teksten) {
    for (int i = 0; i < Teksten.size(); ++i) {
      if (i >= static_cast<int>(knoppen_.size())) {
        auto* k = new QRadioButton(this);
        k->setObjectName(objectName() + QStringLiteral("Item") + QString::number(i));
        layout()->addWidget(k);
        groep_->addButton(k, i);
        knoppen_.push_back(k);
      }
      knoppen_[static_cast<std::size_t>(i)]->setText(Teksten[i]);
      knoppen_[static_cast<std::size_t>(i)]->setAccessibleName(Teksten[i]);
    }
  }
  int Aantal() const { return static_cast<int>(knoppen_.size()); }
  QRadioButton* Item(int i) const { return knoppen_.at(static_cast<std::size_t>(i)); }

  int ItemIndex() const { return index_; }
  // Selects item i and runs OnClick when it changed.
  void ItemIndex(int i) {
    if (i == index_ || i < -1 || i >= Aantal()) return;
    ZettenZonderKlik(i);
    if (OnClick) OnClick();
  }
  // Selects item i without running OnClick.
  void ZettenZonderKlik(int i) {
    index_ = i;
    if (i >= 0) Item(i)->setChecked(true);
  }

  void ItemKleur(int i, const QColor& Kleur) {
    QPalette pal = Item(i)->palette();
    pal.setColor(QPalette::WindowText, Kleur);
    pal.setColor(QPalette::ButtonText, Kleur);
    Item(i)->setPalette(pal);
  }
  QColor ItemKleur(int i) const { return Item(i)->palette().color(QPalette::WindowText); }

  std::function<void()> OnClick;

 private:
  void Gekozen(int id) {
    if (id == index_) return;
    index_ = id;
    if (OnClick) OnClick();
  }

  QButtonGroup* groep_;
  std::vector<QRadioButton*> knoppen_;
  int index_ = -1;
};

}  // namespace ormitra
