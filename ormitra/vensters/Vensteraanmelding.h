#pragma once
// How an input window becomes known to the window directory. Its class
// names its form variable and its size in the frame (the name one of the
// list Vensternaam where other libraries name the window, else its own):
//
//   class TVelstoTriLineair : public TInvoerVenster {
//    public:
//     static constexpr TVensterNaam FormNaam = TVensterNaam::Eigen("VelstoTriLineair");
//     static constexpr QSize Maat{320, 170};
//     ...
//   };
//
// and one line at the bottom of its source,
//
//   ORMITRA_INVOERVENSTER(TVelstoTriLineair);
//
// gives it its opener (OpenenVenster<T>) and puts that on the list which
// RegistrerenAangemeldeVensters hands to the directory in one call, at the
// program's start or in a test. Nothing reaches the directory while the
// program's statics are made, so a test that put in or took out an opener
// by hand keeps what it did until it asks for the list again.
//
// What a class may add, each only where it needs it (public, so that the
// opener sees it; a hook it cannot reach is left out silently):
// - Maat as a function, static or of the new window, where the size depends
//   on the settings or on the window's own layout;
// - static T* Maken(): how a new one is made, where that takes more than
//   new T();
// - void Geplaatst(): runs once on a new window, after it is placed;
// - void Geopend(int Fase): runs on every opening, new or brought forward,
//   with the phase the opener was asked for (1-based; 0: the window's own
//   choice);
// - static constexpr bool Opnieuw = true: a window that shows the data of
//   its moment; the open one is closed and a new one made instead.
//
// A window that opens in a way of its own (made afresh with an owner, or one
// class behind two names) announces its own opener on the same list, by one
// line too:
//
//   ORMITRA_VENSTEROPENER(EigenProfielen, EigenNaam,
//                         [](int) -> QWidget* { return OpenenEigenProfielen(); });
//
// The library that holds such windows is linked whole into every program
// (cmake: ormitra_geheel_koppelen), as nothing else refers to the line.

#include <QSize>
#include <QWidget>
#include <concepts>
#include <type_traits>
#include <vector>

#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/Vensternamen.h"
#include "ormitra/vensters/Vensterregister.h"

namespace ormitra {

class TTabSet;

// The size a new window T asks for in the frame.
template <class T>
QSize VensterMaat(T& Nieuw) {
  if constexpr (requires {
                  { Nieuw.Maat() } -> std::convertible_to<QSize>;
                })
    return Nieuw.Maat();
  else
    return T::Maat;
}

// Opens input window T: the open one brought forward (or closed, for a
// window made afresh), or a new one placed in the work area at its size;
// then its Geopend with Fase, where it has one.
template <class T>
T* OpenenVenster(int Fase = 0) {
  static_assert(std::is_base_of_v<TInvoerVenster, T>, "an input window derives from TInvoerVenster");
  T* v = Venster<T>(T::FormNaam);
  if constexpr (requires { requires T::Opnieuw; }) {
    if (v) {
      SluitenKindvenster(v);
      v = nullptr;
    }
  }
  if (!v) {
    if constexpr (requires { T::Maken(); })
      v = T::Maken();
    else
      v = new T();
    v->Plaatsen(VensterMaat(*v));
    if constexpr (requires { v->Geplaatst(); }) v->Geplaatst();
  } else {
    v->Voorhalen();
  }
  if constexpr (requires { v->Geopend(Fase); }) v->Geopend(Fase);
  return v;
}

// What the Geopend of a window with one row of phase tabs does: shows phase
// Fase (1-based) where the row has that tab, else leaves the row as it is.
void KiezenFaseTab(TTabSet& Tabs, int Fase);

// The windows announced by their line, in the order their files were
// linked; a name twice is a fault the window tests look for.
std::vector<TVensterNaam> AangemeldeVensters();
// Registers the opener of every announced window in the directory,
// replacing whatever opener that name had.
void RegistrerenAangemeldeVensters();

namespace detail {
// Called by the line of each window while the program starts; keeps the
// opener for RegistrerenAangemeldeVensters.
bool AanmeldenVenster(TVensterNaam Naam, TVensterOpener Opener);
}  // namespace detail

}  // namespace ormitra

// The one line that makes input window T known: its opener, on the list of
// announced windows. Put at namespace scope in T's source.
#define ORMITRA_INVOERVENSTER(T)                                                                     \
  [[maybe_unused]] static const bool ormitraInvoervenster_##T = ::ormitra::detail::AanmeldenVenster( \
      T::FormNaam, [](int Fase) -> QWidget* { return ::ormitra::OpenenVenster<T>(Fase); })

// The one line that announces the opener of window Naam that opens in a way
// of its own; Id names the line (unique in its source).
#define ORMITRA_VENSTEROPENER(Id, Naam, ...) \
  [[maybe_unused]] static const bool ormitraVensteropener_##Id = ::ormitra::detail::AanmeldenVenster(Naam, __VA_ARGS__)
