#include "ormitra/vensters/EditGetal.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVariant>
#include <algorithm>

#include "ormitra/model/Getallen.h"

namespace ormitra {

namespace {
constexpr const char* GevuldeTekst = "ormitraGevuldeTekst";
constexpr const char* GevuldeWaarde = "ormitraGevuldeWaarde";
}  // namespace

void VulEdit(QLineEdit* Edit, double Waarde, const std::string& Tekst) {
  const QString tekst = QString::fromStdString(Tekst);
  Edit->setProperty(GevuldeTekst, tekst);
  Edit->setProperty(GevuldeWaarde, Waarde);
  const QSignalBlocker stil(Edit);
  Edit->setText(tekst);
}

double LeesEdit(const QLineEdit* Edit) {
  const QVariant gevuld = Edit->property(GevuldeTekst);
  if (gevuld.isValid() && gevuld.toString() == Edit->text()) return Edit->property(GevuldeWaarde).toDouble();
  return TekstNaarGetal(Edit->text().toStdString());
}

bool SchonenEdit(QLineEdit* Edit) {
  std::string schoon;
  if (!VerwijderenOngeldigeTekens(Edit->text().toStdString(), schoon)) return false;
  const QSignalBlocker stil(Edit);
  Edit->setText(QString::fromStdString(schoon));
  return true;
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
