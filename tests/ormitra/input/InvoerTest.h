#pragma once
// What the input-window tests share: the start of a test, the hooks every
// window test installs (StilleHaken.h) and the texts no number field takes
// (the built-in examples one by one and the identity check are in the test
// support; a typed key is in QtTestApplicatie.h).

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/vensters/Vensterregister.h"
#include "tests/ormitra/QtTestApplicatie.h"
#include "tests/ormitra/steun/StilleHaken.h"
#include "tests/support/voorbeelden/Voorbeeldidentiteit.h"

namespace ormitra::test {

// The start of an input-window test: the application, English texts, a new
// problem, numbers with a point in the plain format.
inline void BeginnenInvoerTest() {
  ZorgenVoorApplicatie();
  TaalNummer = 2;
  TaalKeuze();
  InitialiserenInvoer();
  NumeriekeInstellingen.UitvoerNumeriekFormaat = 0;
  FormaatDecimaalTeken = '.';
}

// Frees the windows named that are open, at once.
inline void SluitenVensters(std::initializer_list<TVensterNaam> Namen) {
  for (TVensterNaam n : Namen) delete Formvariabele(n).data();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A text typed into a number field or cell: the number it stores, or, when
// refused, a part of the message that refuses it.
struct TGetypteTekst {
  const char* tekst;
  std::optional<double> waarde;  // empty: refused
  const char* reden;
};
// What every number field refuses whatever its range, under either chosen
// separator ("abc" reaches the field empty: the filter drops the letters as
// they are typed).
inline std::vector<TGetypteTekst> GeenGetallen() {
  return {{"1,2,3", std::nullopt, "\"1,2,3\" is not a number"},
          {"1e400", std::nullopt, "\"1e400\" is a number beyond what the program can hold"},
          {"abc", std::nullopt, "a number is expected"},
          {"", std::nullopt, "a number is expected"}};
}

}  // namespace ormitra::test
