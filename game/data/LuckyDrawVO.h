#pragma once
// One lucky-draw entry, built from a LuckyDraw row (the table's doubles narrowed to float).
class LuckyDrawVO {
public:
    int type = 0;
    /// Battle-item id; below 1 for coins and diamonds.
    int itemId = 0;
    float addNum = 0;
    float rate = 0;

    int GetDrawType() const { return type; }
    int GetItemId() const { return itemId; }
    float GetAddNum() const { return addNum; }
    float GetRate() const { return rate; }
};
