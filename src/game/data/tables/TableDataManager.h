/*
 * Holds every design table as a public member of one singleton. Each member registers its path and
 * phase through AtLaunch or InBundle, and the constructor then calls Init, which sets the loader
 * and unloads everything. Nothing can be read from a table until Load has run for its phase;
 * Reload repeats both steps for all phases.
 */
#pragma once

#include "game/data/tables/ConstantDataTable.h"
#include "game/data/tables/Tables.h"
#include "kit/common/Singleton.h"
#include "kit/tables/TableHolder.h"

namespace Brimlet::Data {

// The design data: TableDataManager::Instance().StageDataTable->GetValue(1). The constants load at launch (Phase1),
// the rest once the content bundles are in place.
class TableDataManager final : public Mox::Common::Singleton<TableDataManager>, private Ostrel::TableHolder {
    template <class T>
    using Table = Ostrel::TableProperty<T>;

public:
    // Can be called once for each phase, or with All for both.
    void Load(Ostrel::TableLoadFlag tableLoadFlag);
    void Reload();
    // True after any completed Load, whatever its phase.
    bool IsLoaded() const { return _isLoaded; }

    // The member has the same name as its type and hides it inside the class, hence the Data:: in
    // front of the type. Member initializers run before the constructor's body, so every table
    // exists by the time Init runs.
    Table<Data::ConstantDataTable> ConstantDataTable{*this, AtLaunch("ConstantDataTable")};
    Table<Data::HapticDataTable> HapticDataTable{*this, InBundle("HapticDataTable")};
    Table<Data::WordDataTable> WordDataTable{*this, InBundle("WordDataTable")};
    Table<Data::ItemDataTable> ItemDataTable{*this, InBundle("ItemDataTable")};
    Table<Data::AttendanceDataTable> AttendanceDataTable{*this, InBundle("AttendanceDataTable")};
    Table<Data::AttendancePackageRewardDataTable> AttendancePackageRewardDataTable{
        *this, InBundle("AttendancePackageRewardDataTable")};
    Table<Data::AttendanceRewardDataTable> AttendanceRewardDataTable{*this, InBundle("AttendanceRewardDataTable")};
    // Stages name waves, waves name enemies, and enemies name stage rewards, whose item types come
    // from the define table. All of these share one phase, so the chain is not left half loaded
    // between phases.
    Table<Data::StageDataTable> StageDataTable{*this, InBundle("StageDataTable")};
    Table<Data::WaveDataTable> WaveDataTable{*this, InBundle("WaveDataTable")};
    Table<Data::EnemyDataTable> EnemyDataTable{*this, InBundle("EnemyDataTable")};
    Table<Data::AdsDataTable> AdsDataTable{*this, InBundle("AdsDataTable")};
    Table<Data::RateUsDataTable> RateUsDataTable{*this, InBundle("RateUsDataTable")};
    Table<Data::StageRewardDataTable> StageRewardDataTable{*this, InBundle("StageRewardDataTable")};
    Table<Data::StageRewardDefineDataTable> StageRewardDefineDataTable{*this, InBundle("StageRewardDefineDataTable")};
    Table<Data::RankScoreDataTable> RankScoreDataTable{*this, InBundle("RankScoreDataTable")};
    Table<Data::EventTriggerDataTable> EventTriggerDataTable{*this, InBundle("EventTriggerDataTable")};
    Table<Data::TutorialDataTable> TutorialDataTable{*this, InBundle("TutorialDataTable")};
    Table<Data::LocalPushDataTable> LocalPushDataTable{*this, InBundle("LocalPushDataTable")};
    Table<Data::StoreProductDataTable> StoreProductDataTable{*this, InBundle("StoreProductDataTable")};

private:
    // Lets the base reach the private constructor.
    friend Singleton;
    TableDataManager() { Init(); }

    static Ostrel::TableAttribute AtLaunch(std::string_view name);
    static Ostrel::TableAttribute InBundle(std::string_view name);
    void Init();

    // Set by Load and never cleared, so it does not tell which phases are in.
    bool _isLoaded = false;
};

}

using Brimlet::Data::TableDataManager;
