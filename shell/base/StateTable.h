// A unit's globals as one table of X(type, name, start value) lines. The same table declares them,
// defines them with their start values and puts them back to those values, so a global added to
// it is part of all three.
#pragma once

namespace zentavo {

#define STATE_TABLE_DECLARE(type, name, start) extern type name;
#define STATE_TABLE_DEFINE(type, name, start) type name{start};
#define STATE_TABLE_RESET(type, name, start) name = type{start};

}  // namespace zentavo
