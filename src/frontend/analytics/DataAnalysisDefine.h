// DataAnalysisDefine: further event and parameter names, each equal to its own name; nothing sends them.
#pragma once

// Groups string constants under one scope, used as DataAnalysisDefine::AD_Revive without an
// instance. The members are static constexpr pointers to literals: they hold no state, depend on
// no initialisation order and need no separate definition when several sources include them.
// Comparing two of them with == compares addresses, so comparing text takes std::string or strcmp.
// The numbered Boss_Battle_Win names, 1 to 6, are separate constants and are not built from the
// plain one.
struct DataAnalysisDefine {
    static constexpr const char* Attribute_Type = "Attribute_Type";
    static constexpr const char* Attribute_Level = "Attribute_Level";
    static constexpr const char* Boss_Battle_Win = "Boss_Battle_Win";
    static constexpr const char* Boss_Battle_Win1 = "Boss_Battle_Win1";
    static constexpr const char* Boss_Battle_Win2 = "Boss_Battle_Win2";
    static constexpr const char* Boss_Battle_Win3 = "Boss_Battle_Win3";
    static constexpr const char* Boss_Battle_Win4 = "Boss_Battle_Win4";
    static constexpr const char* Boss_Battle_Win5 = "Boss_Battle_Win5";
    static constexpr const char* Boss_Battle_Win6 = "Boss_Battle_Win6";
    static constexpr const char* Creature_Type = "Creature_Type";
    static constexpr const char* Creature_Level = "Creature_Level";
    static constexpr const char* TransDoor_Index = "TransDoor_Index";
    static constexpr const char* PrisonMonster_Type = "PrisonMonster_Type";
    static constexpr const char* AD_FormalChest = "AD_FormalChest";
    static constexpr const char* OpenFormalChest = "OpenFormalChest";
    static constexpr const char* AD_RoleChest = "AD_RoleChest";
    static constexpr const char* OpenRoleChest = "OpenRoleChest";
    static constexpr const char* AD_Revive = "AD_Revive";
};
