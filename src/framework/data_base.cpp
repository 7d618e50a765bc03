/*
 * Adds the payload's number and string to the fields of Component.
 */
#include "framework/data_base.h"

namespace shelvora {

REGISTER_COMPONENT(DataBase);

void DataBase::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, nParam, sParam);
}

}  // namespace shelvora
