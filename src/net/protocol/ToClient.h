// Every message that a server sends.
#pragma once

#include "net/protocol/toclient/AirdropMessages.h"
#include "net/protocol/toclient/BodyMessages.h"
#include "net/protocol/toclient/CombatMessages.h"
#include "net/protocol/toclient/SocialMessages.h"
#include "net/protocol/toclient/StatusMessages.h"
#include "net/protocol/toclient/VehicleMessages.h"
#include "net/protocol/toclient/WorldMessages.h"
