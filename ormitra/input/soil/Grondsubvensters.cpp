#include "ormitra/input/soil/Grondsubvensters.h"

#include "ormitra/input/soil/VelstoAardbeving.h"
#include "ormitra/input/soil/VelstoLaagWaarden.h"
#include "ormitra/input/soil/VelstoTriLineair.h"

namespace ormitra {

void RegistrerenGrondSubvensters() {
  RegistrerenTriLineairVenster();
  RegistrerenAardbevingVenster();
  RegistrerenLaagWaardenVensters();
}

}  // namespace ormitra
