-- HotFix_Quorvane: the shop logic that ships outside the program, run by the game's interpreter at start-up.
-- The module returns its classes by full name; a class deriving from a game class names it in `base`.

local GameShopLogic = { base = "ShopLogic" }

function GameShopLogic:PanelInit()
  self.openCount = 0
  print("HotFix_Quorvane.GameShopLogic PanelInit")
end

function GameShopLogic:PanelOpen()
  self.openCount = (self.openCount or 0) + 1
  print("HotFix_Quorvane.GameShopLogic PanelOpen " .. self.openCount)
end

function GameShopLogic:PanelClose()
  print("HotFix_Quorvane.GameShopLogic PanelClose")
end

local InstanceClass = {}

function InstanceClass.StaticFunTest()
  print("HotFix_Quorvane.FormalTest.InstanceClass StaticFunTest")
  return "StaticFunTest"
end

return {
  ["HotFix_Quorvane.GameShopLogic"] = GameShopLogic,
  ["HotFix_Quorvane.FormalTest.InstanceClass"] = InstanceClass,
}
