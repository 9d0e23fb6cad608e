BEGIN
X := A = B;
X := A <> B;
X := A != B;
X := A ^= B;
X := A ~= B;
X := A < > B;
X := A ! = B;
X := A ^ = B;
X := A ~ = B;
X := A < B;
X := A <= B;
X := A < = B;
X := A > B;
X := A >= B;
X := A > = B;
X := A < -B;
END;
