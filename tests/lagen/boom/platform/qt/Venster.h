#pragma once
#include <QWidget>
#include "platform/Basis.h"
