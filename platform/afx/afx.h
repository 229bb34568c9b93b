// The platform layer's class library as a whole: this library's own layer
// for the Windows class library it is written against.
#pragma once

#include "platform/afx/AfxString.h"
#include "platform/afx/Archive.h"
#include "platform/afx/Exception.h"
#include "platform/afx/File.h"
#include "platform/afx/ObArray.h"
#include "platform/afx/Object.h"
#include "platform/afx/PtrArray.h"
#include "platform/afx/StdioFile.h"
#include "platform/afx/StringArray.h"
#include "platform/afx/StringTable.h"
#include "platform/afx/Trace.h"
#include "platform/afx/WinApp.h"
#include "platform/afx/WinThread.h"
#include "platform/afx/WinTypes.h"
#include "platform/afx/Wnd.h"
