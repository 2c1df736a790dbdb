// A Java shell's side of the tank game's export. The test checks what the calls log.
package com.kvmo.tank;

public class Tank {
  native void getReward(String first, String second);

  public static void main(String[] arguments) {
    System.load(arguments[0]);
    Tank tank = new Tank();
    tank.getReward("1", "10");
    tank.getReward("order", "1");
    tank.getReward(null, null);
    System.err.println("done");
  }
}
