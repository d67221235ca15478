#pragma once
// The sections of the input echo, in the order the echo body writes them.

#include "ormitra/run/EchoRegels.h"

namespace ormitra {
struct TRekeninvoer;
}  // namespace ormitra

namespace ormitra::echo {

void SchrijvenRekenbasis(TRekeninvoer& Invoer, TRegels& r);                    // classic coefficients or partial factors
void SchrijvenWand(TRekeninvoer& Invoer, TRegels& r);                          // sheet pile wall or diaphragm wall
void SchrijvenAlgemeen(TRekeninvoer& Invoer, TRegels& r);                      // anchor types, soil, water, slip circles, earthquake
void SchrijvenGrondlagenZijde(TRekeninvoer& Invoer, TRegels& r, bool rechts);  // soil layers of one side
void SchrijvenFasen(TRekeninvoer& Invoer, TRegels& r);                         // one block per construction phase

}  // namespace ormitra::echo
