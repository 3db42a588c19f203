/*
 * Walks through a stage's waves by a countdown and hands each wave's enemies to the generator.
 * Init loads the waves and resets; after that OnUpdate either counts down or starts the next wave.
 * The generator is kept as a plain pointer, so it must outlive the updates.
 */
#include "game/play/battle/waves/WaveSpawn.h"

#include "engine/core/Log.h"

namespace Game::Battle {

void WaveSpawn::Init(Row<StageDataTableRecord> stageData, IGenerator& generator) {
    _generator = &generator;
    StageData = std::move(stageData);
    _waveDatas.clear();
    if (StageData)
        _waveDatas = StageData->GetWaveDatas();

    if (!StageData)
        Engine::Log::Error("stageData == null");
    else if (_waveDatas.empty())
        Engine::Log::Error("[WaveSpawn] Stage {} has no waves.", StageData->Index);
    else if (_waveDatas.size() < StageData->WaveIndices.size())
        Engine::Log::Error("[WaveSpawn] Stage {} lists a wave that has no row.", StageData->Index);
    // Must follow the loading, since SetNextWave checks the index against the loaded waves.
    Reset();
}

void WaveSpawn::Reset() {
    // SetNextWave can only raise this flag, so going back to an earlier wave after the last needs
    // it lowered here.
    IsLastWave = false;
    // Time is already up at 0, so the first update starts the first wave.
    WaveTimer = 0;
    SetNextWave(0);
}

void WaveSpawn::SetNextWave(int waveIndex) {
    WaveIndex = waveIndex;
    if (waveIndex < 0 || waveIndex >= std::ssize(_waveDatas))
        IsLastWave = true;
}

void WaveSpawn::OnUpdate(float deltaTime) {
    // The countdown goes on below 0 after the last wave, so IsOnTime also tells when that wave's
    // time is over.
    if (IsLastWave || !IsOnTime())
        WaveTimer -= deltaTime;
    else
        StartWave();
}

void WaveSpawn::StartWave() {
    CurrWaveData = _waveDatas[WaveIndex];
    const WaveDataTableRecord& wave = *CurrWaveData;
    Engine::Log::Info("StartWave :  {0}", wave.Index);

    const auto enemies = wave.GetEnemyIndexCountPairList();
    for (std::size_t entry = 0; entry < enemies.size(); ++entry) {
        // The position is kept so that the log can name the raw index from the same place in the
        // wave's list.
        if (const auto& [enemy, count] = enemies[entry]; enemy)
            _generator->ReserveSpawn(enemy, count);
        else
            Engine::Log::Error("[WaveSpawn] Wave {} lists enemy {}, which has no row.", wave.Index,
                               WaveDataTableRecord::ParseIndices(wave.EnemyIndices)[entry].first);
    }
    // Set afresh, so any time by which the last wave overran is not carried over.
    WaveTimer = static_cast<float>(wave.WaveTimeSec);
    Interval = wave.ParseInterval();
    // With three waves, starting index 2 moves on to 3 and sets IsLastWave while the third wave is
    // only beginning.
    SetNextWave(WaveIndex + 1);
}

}
