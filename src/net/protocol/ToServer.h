// Every message that a client sends.
#pragma once

#include "net/protocol/toserver/AdminRequest.h"
#include "net/protocol/toserver/BuildRequests.h"
#include "net/protocol/toserver/ItemRequests.h"
#include "net/protocol/toserver/PlayRequests.h"
#include "net/protocol/toserver/SocialRequests.h"
#include "net/protocol/toserver/VehicleRequests.h"
