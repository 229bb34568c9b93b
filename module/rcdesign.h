// rcdesign: the one header a host includes. It brings the class-library
// stand-in and every exported class and function of the library.
#pragma once

#include "platform/afx/afx.h"
#include "platform/report/XLCell.h"
#include "platform/report/XLCodes.h"
#include "platform/report/XLControl.h"
#include "platform/report/XLFormatText.h"
#include "platform/report/XLSheet.h"
#include "platform/text/Cp949.h"

#include "util/DPoint.h"
#include "util/DPointArray.h"
#include "util/DoubleArray.h"
#include "util/OwnPtrArray.h"
#include "util/Rounding.h"
#include "util/Units.h"
#include "util/Vector.h"
#include "util/VectorArray.h"
