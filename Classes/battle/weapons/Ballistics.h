// The geometry of attacks: where they start, how they fly, and what they cover.
#pragma once

#include "battle/hero/HeroMotion.h"
#include "battle/weapons/AttackingObject.h"

constexpr float kBulletSpeed = 10;
constexpr int kBulletLife = 20;  // Only the shotgun's runs down.
constexpr float kBlastRadius = 200;

// The end of a barrel that is `muzzle.x` long, held at height `muzzle.y` and raised by `angle`.
engine::Vec2 MuzzlePoint(const HeroMotion& hero, engine::Vec2 muzzle, float angle);

// Gives the bullet its velocity from its speed and facing, and turns its picture that way.
void SendOff(AttackingObject& bullet, float angle);

// The attack's size, stretched from a point toward its facing.
engine::Rect Sweep(const AttackingObject& attack, engine::Vec2 from);
