#pragma once

/// What the game explains to a player once.
enum class Tip : unsigned { Lawsuits, NonProfit, Saving, Monopol, Fusions, Taxhaven };
