#pragma once
#include <QMainWindow>
#include "../run/Opwaarts.h"
