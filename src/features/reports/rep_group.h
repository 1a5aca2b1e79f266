#pragma once
// The groups the report kinds are shown in, in their order.

enum class RepGroup { dash, rooms, guests, money, staff };
