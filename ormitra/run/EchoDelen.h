#pragma once
// The sections of the input echo, in the order the echo body writes them.

#include "ormitra/run/EchoRegels.h"

namespace ormitra::echo {

void SchrijvenRekenbasis(TRegels& r);                    // classic coefficients or partial factors
void SchrijvenWand(TRegels& r);                          // sheet pile wall or diaphragm wall
void SchrijvenAlgemeen(TRegels& r);                      // anchor types, soil, water, slip circles, earthquake
void SchrijvenGrondlagenZijde(TRegels& r, bool rechts);  // soil layers of one side
void SchrijvenFasen(TRegels& r);                         // one block per construction phase

}  // namespace ormitra::echo
