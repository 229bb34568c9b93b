// rcdesign: the one header a host includes. It brings the class-library
// stand-in and every exported class and function of the library.
#pragma once

#include "platform/afx/afx.h"
#include "platform/win32/win32.h"

#include "util/DPoint.h"
#include "util/DPointArray.h"
#include "util/DoubleArray.h"
#include "util/OwnPtrArray.h"
#include "util/RootFinders.h"
#include "util/Rounding.h"
#include "util/TextFont.h"
#include "util/ThreadWork.h"
#include "util/Units.h"
#include "util/Vector.h"
#include "util/VectorArray.h"
#include "util/WindowPlacement.h"
