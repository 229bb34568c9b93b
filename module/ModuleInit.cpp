// Start-up of the library: loading registers its string table with the
// class library, so that CString::LoadString finds the library's strings;
// unloading withdraws it. Nothing else runs at load.
#include "module/ResourceStrings.h"

namespace {

struct CModuleRegistration {
  CModuleRegistration() { AfxRegisterStringTable(kRcDesignStrings, kRcDesignStringCount); }
  ~CModuleRegistration() { AfxUnregisterStringTable(kRcDesignStrings); }
};

const CModuleRegistration g_registration;

}  // namespace
