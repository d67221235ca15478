#pragma once
// Tarvelo's print settings: the company-logo dialog with the program's own
// texts and defaults, the texts of the page-settings dialog, and the logo as
// the report editor puts it on its printouts.

#include <QPointer>

#include "common/LogoDialoog.h"
#include "common/PapierInstellingen.h"

namespace tarvelo {

// The logo dialog, read anew from the settings each time it opens; the one
// made before closes (and stores) first. Closing stores the settings.
common::TLogoDialoog* OpenenForm10(QWidget* ouder);
inline QPointer<common::TLogoDialoog> Form10;

// The texts of the page-settings dialog in the current language.
common::TPapierTeksten PapierTeksten();

// The logo settings onto the printer: the picture and its place when a file
// is named, no picture when the settings say no logo. A named file that
// cannot be read raises an error that names it.
void LogoOpPrinter(common::TRichPrinter& Printer);

}  // namespace tarvelo
