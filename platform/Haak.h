#pragma once
// How a lower layer calls a higher one. The core never knows the windows, the
// run or the program above it; where it must reach them it calls an
// interface, and the layer above installs the implementation. There is one
// interface per direction:
//
//   platform::Koppeling            the user's dialogs, beeps and clipboard
//                                  (both programs)
//   ormitra::TGebruikersKoppeling  the program's other windows: report viewer,
//                                  error list, progress and Culmann dialogs
//   ormitra::TRekenDiensten        the services of the run that the engine and
//                                  the analyses use: report sections, the
//                                  phase driver, the clock, the safety store
//   ormitra::THoofdvensterKoppeling  the methods of the main window
//   platform::qt::TDialogen        the dialogs the windows open, printing and
//                                  the clipboard (both programs' windows)
//   common::TOmgeving              what the windows ask of the machine: clock,
//                                  web, notifications, styles, folders, the
//                                  word processor, the own viewer and help
//
// Every interface follows the same pattern:
//   - a class whose virtual methods are the calls, each with the routine's own
//     name, declaring `using Haakinterface = <itself>;`
//   - `static <itself>& Standaard()`, the explicit default that holds while
//     nothing is installed: a no-op where the program works without the
//     implementation, an exception (std::logic_error) where a missing
//     implementation is a fault of the program;
//   - Haak<I>() gives the installed implementation or the default.
//
// The program installs its implementations at start-up for its whole life
// with InstallerenHaak<I>(&impl). Tests and anything else that installs for a
// while use HaakBlok, which puts the previous implementation back on every
// path out of the scope:
//
//   struct Opname : ormitra::TGebruikersKoppeling {
//     std::vector<std::string> getoond;
//     void TonenUitvoer(const std::string& naam) override { getoond.push_back(naam); }
//   } opname;
//   platform::HaakBlok blok(opname);  // installs as TGebruikersKoppeling
//
// An implementation overrides only what it provides; a method it leaves alone
// keeps the default of its base class.

#include <type_traits>

namespace platform {

namespace detail {
// The installed implementation of I; nullptr: I::Standaard().
template <class I>
inline I* geinstalleerd = nullptr;
}  // namespace detail

// The installed implementation of I, or its default.
template <class I>
I& Haak() {
  I* k = detail::geinstalleerd<I>;
  return k ? *k : I::Standaard();
}

// True when an implementation of I is installed (not the default).
template <class I>
bool HaakGeinstalleerd() {
  return detail::geinstalleerd<I> != nullptr;
}

// Installs k as the implementation of I (nullptr: back to the default) and
// returns the previous one. I is always named: a derived class must never
// open a slot of its own.
template <class I>
I* InstallerenHaak(std::type_identity_t<I>* k) {
  I* vorige = detail::geinstalleerd<I>;
  detail::geinstalleerd<I> = k;
  return vorige;
}

// Installs an implementation for the life of a scope (or of the object that
// holds it) and restores the previous one. The interface follows from the
// implementation's type (its Haakinterface).
class HaakBlok {
 public:
  template <class K>
  explicit HaakBlok(K& k) {
    using I = typename K::Haakinterface;
    vorige_ = InstallerenHaak<I>(&k);
    terugzetten_ = [](void* vorige) { InstallerenHaak<I>(static_cast<I*>(vorige)); };
  }
  ~HaakBlok() { terugzetten_(vorige_); }
  HaakBlok(const HaakBlok&) = delete;
  HaakBlok& operator=(const HaakBlok&) = delete;

 private:
  void* vorige_;
  void (*terugzetten_)(void*);
};

}  // namespace platform
