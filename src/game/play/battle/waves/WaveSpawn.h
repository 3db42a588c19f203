#pragma once

#include "game/data/tables/Records.h"

namespace Game::Battle {

// Starts a stage's waves one after another, each when the last one's time is up, spawned or not.
class WaveSpawn {
public:
    class IGenerator {
    public:
        virtual ~IGenerator() = default;
        virtual void ReserveSpawn(const Row<EnemyDataTableRecord>& enemyData, int count) = 0;
    };

    // A stage that is missing or has no waves is logged, and is on its last wave from the start.
    void Init(Row<StageDataTableRecord> stageData, IGenerator& generator);
    void OnUpdate(float deltaTime);
    bool IsOnTime() const { return WaveTimer <= 0; }
    void SetNextWave(int waveIndex);
    void Reset();

    Row<StageDataTableRecord> StageData;
    // Of the next wave to start.
    int WaveIndex = 0;
    Row<WaveDataTableRecord> CurrWaveData;
    float WaveTimer = 0;
    // No wave is left to start.
    bool IsLastWave = false;
    // The least and most seconds between two spawns.
    std::pair<float, float> Interval;

private:
    void StartWave();

    std::vector<Row<WaveDataTableRecord>> _waveDatas;
    IGenerator* _generator = nullptr;
};

}
