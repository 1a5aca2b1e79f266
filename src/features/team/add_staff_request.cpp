/*
 * Defines the shared provider through which the request is raised and cleared.
 */
#include "add_staff_request.h"

const NotifierProvider<AddStaffRequest> addStaffRequestProvider;
