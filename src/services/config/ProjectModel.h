#pragma once
// The table model: the eighteen configuration tables and their rows, the only classes the codec decodes.
#include "services/config/ProtoObject.h"
#include "services/config/ProtoWire.h"
#include "services/config/tables/AchievementTable.h"
#include "services/config/tables/ChapterTable.h"
#include "services/config/tables/ClueTable.h"
#include "services/config/tables/ConstTable.h"
#include "services/config/tables/DialogueDataTable.h"
#include "services/config/tables/GamingRewardTable.h"
#include "services/config/tables/GuideStepTable.h"
#include "services/config/tables/GuideTable.h"
#include "services/config/tables/IntroTable.h"
#include "services/config/tables/LanguageTable.h"
#include "services/config/tables/LevelTable.h"
#include "services/config/tables/PackageTable.h"
#include "services/config/tables/SavingPotTable.h"
#include "services/config/tables/SevenDayTable.h"
#include "services/config/tables/ShopTable.h"
#include "services/config/tables/StageTable.h"
#include "services/config/tables/SubMissionTable.h"
#include "services/config/tables/TipTable.h"

#include <memory>
#include <string_view>

template <class... Tables> struct ConfigTableList {
    // Calls f.template operator()<Table>() for each table class, in list order.
    template <class F> static void ForEach(F&& f) { (f.template operator()<Tables>(), ...); }
};

using AllConfigTables = ConfigTableList<AchievementTable, ChapterTable, ClueTable, ConstTable,
                                        DialogueDataTable, GamingRewardTable, GuideStepTable, GuideTable,
                                        IntroTable, LanguageTable, LevelTable, PackageTable, SavingPotTable,
                                        SevenDayTable, ShopTable, StageTable, SubMissionTable, TipTable>;

class ProjectModel {
public:
    // One message of the named table or row class ("StageTable", "TDStage"), before its EndInit. A class the
    // model does not know throws std::invalid_argument.
    std::shared_ptr<Vantrel::ProtoObject> Deserialize(std::string_view className,
                                                      Vantrel::ProtoReader& reader) const;
};
