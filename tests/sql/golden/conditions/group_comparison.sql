DELETE FROM T WHERE A = ANY (1, 2) AND B > = SOME (3) AND (A, B) <> ALL ((1, 2), (3, 4));
