// Utility: the framework's static helpers, one group per header.
//   Utility::Assembly      classes by name and instances of them    (UtilityAssembly.h)
//   Utility::Common        Swap and deep copies                     (UtilityCommon.h)
//   Utility::TypeCast      enumeration values from text              (UtilityTypeCast.h)
//   Utility::Parse         plain JSON files                         (UtilityParse.h)
//   Utility::Serialize     XML files                                (UtilitySerialize.h)
//   Utility::UtilityTable  configuration table cell parsers         (UtilityTable.h)
#pragma once

#include "core/utility/UtilityAssembly.h"
#include "core/utility/UtilityCommon.h"
#include "core/utility/UtilityParse.h"
#include "core/utility/UtilitySerialize.h"
#include "core/utility/UtilityTable.h"
#include "core/utility/UtilityTypeCast.h"
