#pragma once
// Row records of the balance tables. Field names are the JSON keys of the rows.
#include <cstdint>
#include <string>
#include <vector>

struct LevelStruct {
    int Type = 0;
    std::vector<int> CombineIDs;
    std::vector<double> InitPos;
    int BgID = 0;
    int ShowBound = 0;
    std::vector<int> ItemsDropChance;
    std::vector<int> ItemsDropNum;
    std::vector<int> ItemsDropWeight;
};

struct FireSpeedStruct {
    int Count = 0;
    std::string Cost;
};

struct FirePowerStruct {
    std::string Power;
    std::string Cost;
};

struct CoinStruct {
    int ItemType = 0;
    int Cost = 0;
    double RotateSpeed = 0;
    double DisappearSpeed = 0;
};

struct BarrierConfigStruct {
    int Type = 0;
    double MoveSpeed = 0;
    double RotateSpeed = 0;
    int DivideCount = 0;
    int DivideID = 0;
    double Scale = 0;
    int ShowValue = 0;
    double HitEffect = 0;
    double BombScale = 0;
    double Shake = 0;
};

struct WeaponStruct {
    std::string ID;
    std::vector<std::string> TitleName;
    std::string ImageName;
    int UnLockLevel = 0;
    double FireDistance = 0;
    int FireDistanceOffset = 0;
    double BulletSpeed = 0;
    std::vector<int> LevelMax;
};

struct WeaponLevelStruct {
    double FireScale_1 = 0;
    std::string FireScaleCost_1;
    std::string FirePower_1;
    std::string FirePowerCost_1;
    double FireDistance_2 = 0;
    std::string FireDistanceCost_2;
    std::string FirePower_2;
    std::string FirePowerCost_2;
    double FireWide_3 = 0;
    std::string FireWideCost_3;
    std::string FirePower_3;
    std::string FirePowerCost_3;
    double FireScale_4 = 0;
    std::string FireScaleCost_4;
    std::string FirePower_4;
    std::string FirePowerCost_4;
    double FireScale_5 = 0;
    double FireNetScale_5 = 0;
    std::string FireScaleCost_5;
    std::string FirePower_5;
    std::string FirePowerCost_5;
};

struct CommonStruct {
    double Value = 0;
};

struct CoinLevelStruct {
    double CoinCount = 0;
    std::string CoinCountCost;
    double OffLine = 0;
    std::string OffLineCost;
};

struct BossLevelStruct {
    int LevelID = 0;
    int BossID = 0;
};

struct BarrierCombineStruct {
    std::vector<int> BallID;
    std::vector<int> Rounds;
    std::vector<std::string> HitCont;
    std::vector<int> Dir;
    std::vector<int> Coin;
    int CoinNum = 0;
    std::vector<int> VenomIDs;
    std::vector<int> VenomWeights;
    std::string TotalHp;
    int BossID = 0;
    double BossHPMul = 0;
};

struct LuckyDrawStruct {
    int Type = 0;
    int ItemId = 0;
    double AddNum = 0;
    double Rate = 0;
};

struct BattleItemStruct {
    int ID = 0;
    std::string Effect;
    int Time = 0;
    int Price = 0;
    std::string EnName;
};

struct LanguageStruct {
    int ID = 0;
    std::string En;
    std::string Cn;
    std::string Portuguese;
    std::string Spanish;
    std::string Korean;
    std::string Traditional;
    std::string RU;
    std::string DE;
};

struct WeaponParamRateStruct {
    double Count = 0;
    double Power = 0;
    double FireScale_1 = 0;
    double FirePower_1 = 0;
    double FireDistance_2 = 0;
    double FirePower_2 = 0;
    double FireWide_3 = 0;
    double FirePower_3 = 0;
    double FireScale_4 = 0;
    double FirePower_4 = 0;
    double FireScale_5 = 0;
    double FireNetScale_5 = 0;
    double FirePower_5 = 0;
};

struct CoinCostRateStruct {
    double CostSpeed = 0;
    double CostFire = 0;
    double CoinCountCost = 0;
    double OffLineCost = 0;
    double WeaponCost = 0;
    double CoinCount = 0;
};

struct NpcLevelStruct {
    int ID = 0;
    int Level = 0;
    int NpcID = 0;
    int LocationType = 0;
    int Repeat = 0;
    int LanguageID = 0;
};

struct TestWeaponStruct {
    int Speed = 0;
    int Power = 0;
    int Coin = 0;
    int WeaponLevel = 0;
};
