#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "game/battle/levels/CoinVO.h"

/// The coin breakdowns of a spawn record, one per last-generation descendant. Made once when the level
/// is read and never changed, so every copy of the record (one per spawn and per split) shares them.
class CoinBreakdowns {
public:
    using List = std::vector<std::vector<CoinVO>>;
    CoinBreakdowns() = default;
    CoinBreakdowns(List list) : _list(std::make_shared<const List>(std::move(list))) {}
    std::size_t size() const { return _list ? _list->size() : 0; }
    bool empty() const { return size() == 0; }
    const std::vector<CoinVO>& operator[](std::size_t i) const { return (*_list)[i]; }
    List::const_iterator begin() const { return _list ? _list->begin() : List::const_iterator{}; }
    List::const_iterator end() const { return _list ? _list->end() : List::const_iterator{}; }

private:
    std::shared_ptr<const List> _list;
};

/// The spawn record of one virus; copied whenever it is passed or stored.
struct BallVO {
    engine::Vec3 InitPos{};        // local space of the battle layer
    std::int32_t BallID = 0;       // 1-based row of the "Venom" table
    std::int32_t Type = 0;         // kind id 0..11
    std::int32_t DivideCount = 0;  // generations left including this one
    std::int32_t DivideValue = 0;  // place in the split tree
    float HitCount = 0;            // start (and maximum) hit count
    std::int32_t Dir = 0;          // split side: 0, +1 first child, -1 second child
    float RatateSpeed = 0;
    CoinBreakdowns CoinDatas;
    float MoveSpeed = 0;
    float Scale = 0;
    std::int32_t ShowValue = 0;  // last-generation viruses it finally yields
    std::int32_t DivideID = 0;   // "Venom" row of its children
    float HitEffect = 0;
    float BombScale = 0;
    float Shake = 0;
    std::int32_t HasItem = 0;
    std::int32_t ChildFlag = 0;  // made by a spawner: its last death drops no coins
    bool isLaserHit = false;     // the next hit is ignored
};
