BEGIN
X := A + B * C - D;
X := A OR B AND NOT C;
X := A MOD 2 / B;
X := A || B;
X := A IN (1) BETWEEN 0 AND 2 LIKE 'X' IS NULL = B;
X := A BETWEEN 1 AND 2 AND B;
X := A BETWEEN 1 AND 2 + 3;
X := X NOT IN (1, 2 + 3);
X := A LIKE 'X' IN (1);
RETURN NOT A = B;
END;
