// PLACEHOLDER: bind variables as cursor names need them, until the
// expression rules land.
bind_variable
    : b=BINDVAR
      {
        if (BACKTRACKING == 0) {
            $b->setType($b, T_BINDVAR_NAME);
            $b->user1 = T_BINDVAR_NAME;
            $b->user2 = T_USE;
        }
      }
    | COLON i=ID
      {
        if (BACKTRACKING == 0) {
            $i->setType($i, T_BINDVAR_NAME);
            $i->user1 = T_BINDVAR_NAME;
            $i->user2 = T_USE;
        }
      }
    ;
