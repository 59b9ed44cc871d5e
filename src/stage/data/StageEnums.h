#pragma once
// Enumerations of the stage scene data; stored in scene files as their integer values.

enum class ClickType { Single = 0, Quick = 1, Multi = 2 };

enum class DragType { Formal = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

enum class TweenType { Position = 0, Rotate = 1, Scale = 2, DoAlpha = 3 };

enum class AudioType { Play = 0, Stop = 1, Pause = 2, Resume = 3 };

enum class ConstraintType { And = 0, Or = 1 };

enum class TriggerCounterType { Add = 0, Subtract = 1, Reset = 2 };

enum class EffectType { ScreenShake = 0, SelfShake = 1 };

enum class SwitchType { None = 0, Right2Left = 1, Left2Right = 2, Up2Down = 3, Down2Up = 4 };

enum class AreaCheckType { Up = 0, Down = 1, Left = 2, Right = 3, Area = 4 };

enum class TipState { Null = 0, Add = 1, Remove = 2 };
