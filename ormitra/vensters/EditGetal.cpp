#include "ormitra/vensters/EditGetal.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVariant>
#include <algorithm>

#include "ormitra/model/Getallen.h"
#include "ormitra/model/Melding.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "platform/GetypteGetallen.h"
#include "platform/Koppeling.h"

namespace ormitra {

namespace {

// A name without the colon a label ends with: the messages put their own.
QString Kaal(QString t) {
  t = t.simplified();
  if (t.endsWith(QLatin1Char(':'))) t.chop(1);
  return t.trimmed();
}

constexpr const char* GevuldeTekst = "ormitraGevuldeTekst";
constexpr const char* GevuldeWaarde = "ormitraGevuldeWaarde";

// The guard of a number field: remembers the text the field held when the
// user entered it (or when it was filled) and judges the text it is left
// with.
class TGetalBewaker : public QObject {
 public:
  TGetalBewaker(QLineEdit* Edit, TGrootheid G) : QObject(Edit), grootheid(G), edit_(Edit), vorige_(Edit->text()) {
    setObjectName(QStringLiteral("ormitraGetalBewaker"));
    Edit->installEventFilter(this);
    connect(Edit, &QLineEdit::editingFinished, this, [this] { Beoordelen(); });
  }

  TGrootheid grootheid;
  void Onthouden() { vorige_ = edit_->text(); }
  // False when the text was refused and the earlier one put back.
  bool Beoordelen() {
    const QString tekst = edit_->text();
    if (tekst == vorige_) return true;
    const TGetypteWaarde w = LezenGetypteWaarde(tekst.toStdString(), grootheid, VeldNaam(edit_).toStdString());
    if (w.Geldig) {
      vorige_ = tekst;
      return true;
    }
    // Windows store a field on textChanged or on textEdited: both are told
    // of the text put back, so the earlier value is stored again.
    edit_->setText(vorige_);
    emit edit_->textEdited(vorige_);
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    TonenMelding(w.Melding, platform::MeldingSoort::Fout, platform::Knop::OK);
    return false;
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == edit_ && e->type() == QEvent::FocusIn) Onthouden();
    return QObject::eventFilter(o, e);
  }

 private:
  QLineEdit* edit_;
  QString vorige_;
};

TGetalBewaker* Bewaker(QLineEdit* Edit) {
  // Only the guard carries this name among a field's children.
  return static_cast<TGetalBewaker*>(
      Edit->findChild<QObject*>(QStringLiteral("ormitraGetalBewaker"), Qt::FindDirectChildrenOnly));
}
}  // namespace

bool BeoordelenGetalEdit(QLineEdit* Edit) {
  TGetalBewaker* b = Bewaker(Edit);
  // A number outside the field's range is left to the window's own checks,
  // which name what the number means.
  return !b || platform::LezenGetypteGetal(Edit->text().toStdString()).IsGetal() || b->Beoordelen();
}

void VulEdit(QLineEdit* Edit, double Waarde, const std::string& Tekst) {
  const QString tekst = QString::fromStdString(Tekst);
  Edit->setProperty(GevuldeTekst, tekst);
  Edit->setProperty(GevuldeWaarde, Waarde);
  {
    const QSignalBlocker stil(Edit);
    Edit->setText(tekst);
  }
  // The field shows the whole number it is given ("2.10000E+08", not
  // "000E+08"): it grows to the number's characters where it was narrower.
  BreedteVoorGetal(Edit, static_cast<int>(tekst.size()));
  if (TGetalBewaker* b = Bewaker(Edit))
    b->Onthouden();
  else
    new TGetalBewaker(Edit, TGrootheid::Getal);
}

void BewakenGetalEdit(QLineEdit* Edit, TGrootheid G) {
  if (TGetalBewaker* b = Bewaker(Edit)) {
    b->grootheid = G;
    b->Onthouden();
  } else {
    new TGetalBewaker(Edit, G);
  }
}

QString VeldNaam(const QWidget* Veld) {
  QString naam = Kaal(Veld->accessibleName());
  for (const QLabel* l : Veld->window()->findChildren<QLabel*>())
    if (naam.isEmpty() && l->buddy() == Veld) naam = Kaal(QString(l->text()).remove(QLatin1Char('&')));
  if (naam.isEmpty()) naam = Kaal(Veld->toolTip());
  return naam.isEmpty() ? Veld->objectName() : naam;
}

double LeesEdit(const QLineEdit* Edit) {
  const QVariant gevuld = Edit->property(GevuldeTekst);
  if (gevuld.isValid() && gevuld.toString() == Edit->text()) return Edit->property(GevuldeWaarde).toDouble();
  return TekstNaarGetal(Edit->text().toStdString());
}

std::optional<double> GetypteEdit(const QLineEdit* Edit) {
  const QVariant gevuld = Edit->property(GevuldeTekst);
  if (gevuld.isValid() && gevuld.toString() == Edit->text()) return Edit->property(GevuldeWaarde).toDouble();
  const platform::GetypteGetal g = platform::LezenGetypteGetal(Edit->text().toStdString());
  if (!g.IsGetal()) return std::nullopt;
  return g.Waarde;
}

bool SchonenEdit(QLineEdit* Edit) {
  std::string schoon;
  if (!VerwijderenOngeldigeTekens(Edit->text().toStdString(), schoon)) return false;
  const QSignalBlocker stil(Edit);
  Edit->setText(QString::fromStdString(schoon));
  return true;
}

void SchonenBijTypen(QLineEdit* Edit) {
  QObject::connect(Edit, &QLineEdit::textChanged, Edit, [Edit] { BewaaktOverig([Edit] { SchonenEdit(Edit); }); });
}

void BreedteVoorGetal(QLineEdit* Edit, int Tekens) {
  QStyleOptionFrame opt;
  opt.initFrom(Edit);
  opt.lineWidth = Edit->hasFrame() ? Edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, Edit) : 0;
  const QMargins marge = Edit->textMargins();
  // The widest digit for every character, the line edit's own margin of two
  // pixels on each side, and room for the cursor.
  const int tekst = Edit->fontMetrics().horizontalAdvance(QString(Tekens, QLatin1Char('0'))) + 2 * 2 +
                    marge.left() + marge.right() + 2;
  const QSize maat =
      Edit->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(tekst, Edit->sizeHint().height()), Edit);
  const int breedte = std::max(maat.width(), tekst + 2 * opt.lineWidth);
  if (Edit->maximumWidth() < breedte) Edit->setMaximumWidth(breedte);
  if (Edit->minimumWidth() < breedte) Edit->setMinimumWidth(breedte);
}

}  // namespace ormitra
